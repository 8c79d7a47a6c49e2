#pragma once

#include "Scripts/Datas/Record.h"

struct 日期属性 {
  /// Negative before the common era; there is no year 0.
  整数 年;
  整数 月;
  整数 旬;
  std::string 年号;
  /// The year within the era, from 1.
  整数 纪年;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(年, 月, 旬, 年号, 纪年);
  }
  bool 有效() const;
};

/// The calendar. One turn is one xun, a third of a month.
class TimeData {
 public:
  static inline TimeData* Instance = nullptr;
  static constexpr int32_t 开局年份 = -105;

  /// One record while a game runs.
  std::vector<日期属性> 日期数据;

  void 初始化数据();

  int32_t 获取日期年() const { return 日期数据.front().年; }
  int32_t 获取日期月() const { return 日期数据.front().月; }
  int32_t 获取日期旬() const { return 日期数据.front().旬; }
  int32_t 获取日期纪年() const { return 日期数据.front().纪年; }
  std::string 获取日期年号() const { return 日期数据.front().年号; }

  void 设置日期年(int32_t 年) { 日期数据.front().年 = 年; }
  void 设置日期月(int32_t 月) { 日期数据.front().月 = 月; }
  void 设置日期旬(int32_t 旬) { 日期数据.front().旬 = 旬; }
  void 设置日期纪年(int32_t 纪年) { 日期数据.front().纪年 = 纪年; }
  void 设置日期年号(const std::string& 年号) { 日期数据.front().年号 = 年号; }

  bool 是月初() const { return 获取日期旬() == 1; }
  bool 是年初() const { return 是月初() && 获取日期月() == 1; }
  /// The year in which someone of that age was born.
  int32_t 获取出生年份(int32_t 年龄) const;

  static std::string_view 返回公元内容(int32_t 年) { return 年 <= 0 ? "前" : ""; }
  /// A year as the player reads it, without the word 年: "前105" or "8".
  static std::string 返回年份内容(int32_t 年);
  static std::string_view 返回日期旬名称(int32_t 旬);
  static std::string_view 返回季节名称(int32_t 月份);
  /// "元年" to "一百零五年"; empty for any other era year.
  static std::string 返回纪年内容显示(int32_t 纪年);
};

inline TimeData& 日期() { return *TimeData::Instance; }
