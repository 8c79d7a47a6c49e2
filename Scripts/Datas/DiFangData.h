#pragma once

#include "Scripts/Datas/Places.h"

/// A commandery or a kingdom.
struct 地方属性 {
  整数 序号;
  std::string 名称;
  整数 民心值;
  长整数 人口;
  /// A `地方类型序号`.
  整数 郡国序号;
  整数 农业值;
  整数 商业值;
  长整数 守军;
  整数 势力序号;
  /// Its goodwill toward the player's family.
  整数 关系值;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 名称, 民心值, 人口, 郡国序号, 农业值, 商业值, 守军, 势力序号, 关系值);
  }
  bool 有效() const;
};

/// The hundred places as they stand in this game.
class DiFangData {
 public:
  static inline DiFangData* Instance = nullptr;
  static constexpr int32_t 民心值上限 = 100;
  static constexpr int32_t 关系值上限 = 100;
  static constexpr int32_t 农业值上限 = 500;
  static constexpr int32_t 商业值上限 = 500;
  /// No rule stops here, but no game gets this far: all that a realm of the largest valid places could raise.
  static constexpr int64_t 最大兵力 = 20'000'000'000;

  /// In the order of `地方表`.
  std::vector<地方属性> 地方数据列表;

  void 初始化数据();
  void 增加地方(int32_t 序号, std::string_view 名称, int32_t 人口, int32_t 农业值, int32_t 商业值, int32_t 守军,
                int32_t 类型序号, int32_t 势力序号);

  std::string 获取地方名称(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::名称); }
  int64_t 获取地方人口(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::人口); }
  int64_t 获取地方守军(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::守军); }
  int32_t 获取地方农业值(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::农业值); }
  int32_t 获取地方商业值(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::商业值); }
  int32_t 获取地方民心值(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::民心值); }
  int32_t 获取地方关系值(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::关系值); }
  int32_t 获取地方郡国序号(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::郡国序号); }
  int32_t 获取地方势力序号(int32_t 序号) const { return 读取(地方数据列表, 序号, &地方属性::势力序号); }
  /// The name with its 郡 or 国.
  std::string 获取地方全名(int32_t 序号) const;

  void 设置地方守军(int32_t 序号, int64_t 数值) { 写入(地方数据列表, 序号, &地方属性::守军, 数值); }
  void 设置地方农业值(int32_t 序号, int32_t 数值) { 写入(地方数据列表, 序号, &地方属性::农业值, 数值); }
  void 设置地方商业值(int32_t 序号, int32_t 数值) { 写入(地方数据列表, 序号, &地方属性::商业值, 数值); }
  void 设置地方民心值(int32_t 序号, int32_t 数值) { 写入(地方数据列表, 序号, &地方属性::民心值, 数值); }
  void 设置地方关系值(int32_t 序号, int32_t 数值) { 写入(地方数据列表, 序号, &地方属性::关系值, 数值); }
  void 设置地方势力序号(int32_t 序号, int32_t 数值) { 写入(地方数据列表, 序号, &地方属性::势力序号, 数值); }

  // Unlike the setters, adding stops at the cap and deducting at 0.
  void 增加地方关系值(int32_t 序号, int32_t 数值) { 增加(序号, &地方属性::关系值, 数值, 关系值上限); }
  void 增加地方农业值(int32_t 序号, int32_t 数值) { 增加(序号, &地方属性::农业值, 数值, 农业值上限); }
  void 增加地方商业值(int32_t 序号, int32_t 数值) { 增加(序号, &地方属性::商业值, 数值, 商业值上限); }
  void 扣除地方关系值(int32_t 序号, int32_t 数值) { 扣除(序号, &地方属性::关系值, 数值); }
  void 扣除地方农业值(int32_t 序号, int32_t 数值) { 扣除(序号, &地方属性::农业值, 数值); }
  void 扣除地方商业值(int32_t 序号, int32_t 数值) { 扣除(序号, &地方属性::商业值, 数值); }

  static std::string_view 返回郡国名称内容(int32_t 郡国序号);

 private:
  void 增加(int32_t 序号, 整数 地方属性::*字段, int32_t 数值, int32_t 上限);
  void 扣除(int32_t 序号, 整数 地方属性::*字段, int32_t 数值);
};

inline DiFangData& 地方() { return *DiFangData::Instance; }
