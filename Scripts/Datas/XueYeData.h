/*
 * Holds the player's grade and progress in six studies and reaches them by type number. 学业科目表
 * turns a type into a pair of member pointers, which 获取阶级, 设置阶级 and their two progress
 * counterparts apply to the single record; the accessors named after a study go through these
 * four. The record is reached with front(), so 学业数据 must be filled before it is read.
 */
#pragma once

#include "Scripts/Datas/Attributes.h"
#include "Scripts/Datas/Record.h"

/// The defaults are those of a new game.
struct 学业属性 {
  整数 军事阶级 = 1;
  整数 内政阶级 = 1;
  整数 外交阶级 = 1;
  整数 谋略阶级 = 1;
  整数 学识阶级 = 1;
  整数 勇猛阶级 = 1;
  整数 军事研习进度;
  整数 内政研习进度;
  整数 外交研习进度;
  整数 谋略研习进度;
  整数 学识研习进度;
  整数 勇猛研习进度;
  /// Opens once a quarter.
  bool 可研习状态 = true;

  template <class Archive>
  void serialize(Archive& archive) {
    // The same list serves writing and reading, so its order and length fix the layout of a save.
    archive(军事阶级, 内政阶级, 外交阶级, 谋略阶级, 学识阶级, 勇猛阶级, 军事研习进度, 内政研习进度, 外交研习进度,
            谋略研习进度, 学识研习进度, 勇猛研习进度, 可研习状态);
  }
  bool 有效() const;
};

// Pairs the two fields of one study. Being member pointers, they hold no values and work on
// whichever 学业属性 they are applied to, as 有效 does with `this`.
struct 学业科目 {
  整数 学业属性::*阶级;
  整数 学业属性::*研习进度;
};

/// By `属性序号`.
inline constexpr std::array 学业科目表{
    学业科目{&学业属性::军事阶级, &学业属性::军事研习进度}, 学业科目{&学业属性::内政阶级, &学业属性::内政研习进度},
    学业科目{&学业属性::外交阶级, &学业属性::外交研习进度}, 学业科目{&学业属性::谋略阶级, &学业属性::谋略研习进度},
    学业科目{&学业属性::学识阶级, &学业属性::学识研习进度}, 学业科目{&学业属性::勇猛阶级, &学业属性::勇猛研习进度},
};

/// The player's study of the six attributes. A type of study is an `属性序号`.
class XueYeData {
 public:
  static inline XueYeData* Instance = nullptr;
  static constexpr int32_t 最高阶级 = 5;
  // Progress runs from 0, not yet begun, to 4, the step whose text says that the grade can be
  // raised.
  static constexpr int32_t 最高研习进度 = 4;

  /// One record while a game runs.
  std::vector<学业属性> 学业数据;

  // Replaces the whole vector with one default record: every grade 1 and practice open.
  void 初始化数据() { 学业数据 = {学业属性{}}; }
  /// An heir starts every study afresh, but gets no second practice in the quarter.
  void 重置阶级与进度() { 学业数据 = {{.可研习状态 = 获取可研习状态()}}; }

  bool 获取可研习状态() const { return 学业数据.front().可研习状态; }
  void 设置可研习状态(bool 状态) { 学业数据.front().可研习状态 = 状态; }

  int32_t 获取阶级(int32_t 类型) const { return 读取(&学业数据.front(), 查表(学业科目表, 类型).阶级); }
  // Type 属性序号::内政, for example, finds the table's second pair and writes 内政阶级. No range is checked
  // at this point; 有效 is what tests grades against 1 to 5.
  void 设置阶级(int32_t 类型, int32_t 数值) { 写入(&学业数据.front(), 查表(学业科目表, 类型).阶级, 数值); }
  int32_t 获取军事阶级() const { return 获取阶级(属性序号::军事); }
  int32_t 获取内政阶级() const { return 获取阶级(属性序号::内政); }
  int32_t 获取外交阶级() const { return 获取阶级(属性序号::外交); }
  int32_t 获取谋略阶级() const { return 获取阶级(属性序号::谋略); }
  int32_t 获取学识阶级() const { return 获取阶级(属性序号::学识); }
  int32_t 获取勇猛阶级() const { return 获取阶级(属性序号::勇猛); }
  void 设置军事阶级(int32_t 数值) { 设置阶级(属性序号::军事, 数值); }
  void 设置内政阶级(int32_t 数值) { 设置阶级(属性序号::内政, 数值); }
  void 设置外交阶级(int32_t 数值) { 设置阶级(属性序号::外交, 数值); }
  void 设置谋略阶级(int32_t 数值) { 设置阶级(属性序号::谋略, 数值); }
  void 设置学识阶级(int32_t 数值) { 设置阶级(属性序号::学识, 数值); }
  void 设置勇猛阶级(int32_t 数值) { 设置阶级(属性序号::勇猛, 数值); }

  int32_t 获取研习进度(int32_t 类型) const { return 读取(&学业数据.front(), 查表(学业科目表, 类型).研习进度); }
  void 设置研习进度(int32_t 类型, int32_t 数值) { 写入(&学业数据.front(), 查表(学业科目表, 类型).研习进度, 数值); }
  int32_t 获取军事研习进度() const { return 获取研习进度(属性序号::军事); }
  int32_t 获取内政研习进度() const { return 获取研习进度(属性序号::内政); }
  int32_t 获取外交研习进度() const { return 获取研习进度(属性序号::外交); }
  int32_t 获取谋略研习进度() const { return 获取研习进度(属性序号::谋略); }
  int32_t 获取学识研习进度() const { return 获取研习进度(属性序号::学识); }
  int32_t 获取勇猛研习进度() const { return 获取研习进度(属性序号::勇猛); }
  void 设置军事研习进度(int32_t 数值) { 设置研习进度(属性序号::军事, 数值); }
  void 设置内政研习进度(int32_t 数值) { 设置研习进度(属性序号::内政, 数值); }
  void 设置外交研习进度(int32_t 数值) { 设置研习进度(属性序号::外交, 数值); }
  void 设置谋略研习进度(int32_t 数值) { 设置研习进度(属性序号::谋略, 数值); }
  void 设置学识研习进度(int32_t 数值) { 设置研习进度(属性序号::学识, 数值); }
  void 设置勇猛研习进度(int32_t 数值) { 设置研习进度(属性序号::勇猛, 数值); }

  /// The types below the top grade, in ascending order.
  std::vector<int32_t> 获取可自动研习学业类型列表() const;

  static std::string_view 返回阶级内容显示(int32_t 数值);
  static std::string_view 返回研习进度内容显示(int32_t 数值);
  // 0 stands for a random choice and not for a study, so it is caught before the table lookup.
  static std::string_view 返回自动研习学业类型名称(int32_t 序号) { return 序号 == 0 ? "随机" : 查表(属性名称表, 序号); }
};

inline XueYeData& 学业() { return *XueYeData::Instance; }
