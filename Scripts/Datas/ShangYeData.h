#pragma once

#include "Scripts/Datas/Record.h"

/// A kind of workshop, and so also a kind of goods.
struct 商业类型序号 {
  enum : int32_t { 织布坊 = 1, 酿酒坊, 制陶坊, 漆器坊 };
};

/// A workshop.
struct 商业属性 {
  整数 序号;
  std::string 名称;
  整数 等级;
  整数 类型序号;
  /// In percent.
  整数 原料;
  /// Running.
  bool 状态 = false;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 名称, 等级, 类型序号, 原料, 状态);
  }
  bool 有效() const;
};

struct 商业货仓属性 {
  长整数 布匹;
  长整数 酒;
  长整数 陶器;
  长整数 漆器;
  整数 货仓等级 = 1;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(布匹, 酒, 陶器, 漆器, 货仓等级);
  }
  bool 有效() const;
};

struct 作坊类型 {
  std::string_view 名称;
  std::string_view 货物名称;
  int32_t 开设费用;
  /// Zhu for one unit.
  int32_t 货物价格;
  /// Zhu for one percent.
  int32_t 原料价格;
  /// Percent for one unit of goods.
  int32_t 消耗原料;
  /// What selling the workshop brings, whatever its level.
  int32_t 出售价格;
  长整数 商业货仓属性::*库存;
};

/// By `商业类型序号`.
inline constexpr std::array 作坊类型表{
    作坊类型{"织布坊", "布匹", 10000, 60, 35, 1, 3000, &商业货仓属性::布匹},
    作坊类型{"酿酒坊", "酒", 8000, 100, 40, 2, 2400, &商业货仓属性::酒},
    作坊类型{"制陶坊", "陶器", 6000, 40, 30, 1, 1800, &商业货仓属性::陶器},
    作坊类型{"漆器坊", "漆器", 15000, 150, 60, 2, 4500, &商业货仓属性::漆器},
};

/// The family's workshops and its warehouse.
class ShangYeData {
 public:
  static inline ShangYeData* Instance = nullptr;
  static constexpr int32_t 作坊最高等级 = 10;
  static constexpr int32_t 原料上限 = 100;
  static constexpr int32_t 货仓最高等级 = 20;

  /// In the order they were opened.
  std::vector<商业属性> 商业列表;
  /// One record while a game runs.
  std::vector<商业货仓属性> 商业货仓数据;

  void 初始化数据();
  void 新增商业(const std::string& 名称, int32_t 等级, int32_t 类型序号, int32_t 原料, bool 状态);
  /// False when the workshop is already gone.
  bool 删除商业(int32_t 序号) { return 移除(商业列表, 查找(商业列表, 序号)); }
  int32_t 获取商业作坊数量() const { return static_cast<int32_t>(商业列表.size()); }

  // One workshop.
  bool 获取商业是否存在(int32_t 序号) const { return 查找(商业列表, 序号) != nullptr; }
  std::string 获取商业名称(int32_t 序号) const { return 读取(商业列表, 序号, &商业属性::名称); }
  int32_t 获取商业等级(int32_t 序号) const { return 读取(商业列表, 序号, &商业属性::等级); }
  int32_t 获取商业类型序号(int32_t 序号) const { return 读取(商业列表, 序号, &商业属性::类型序号); }
  int32_t 获取商业原料(int32_t 序号) const { return 读取(商业列表, 序号, &商业属性::原料); }
  bool 获取商业状态(int32_t 序号) const { return 读取(商业列表, 序号, &商业属性::状态); }
  void 设置商业名称(int32_t 序号, const std::string& 内容) { 写入(商业列表, 序号, &商业属性::名称, 内容); }
  void 设置商业等级(int32_t 序号, int32_t 数值) { 写入(商业列表, 序号, &商业属性::等级, 数值); }
  void 设置商业类型序号(int32_t 序号, int32_t 数值) { 写入(商业列表, 序号, &商业属性::类型序号, 数值); }
  void 设置商业原料(int32_t 序号, int32_t 数值) { 写入(商业列表, 序号, &商业属性::原料, 数值); }
  void 设置商业状态(int32_t 序号, bool 状态) { 写入(商业列表, 序号, &商业属性::状态, 状态); }
  static std::string_view 返回商业状态名称(bool 状态) { return 状态 ? "生产" : "停产"; }
  /// The units made in one turn.
  static int32_t 获取商业作坊生产效率(int32_t 等级) { return 等级; }

  // The warehouse. Nothing here keeps it within its capacity.
  int32_t 获取商业货仓等级() const { return 商业货仓数据.front().货仓等级; }
  void 设置商业货仓等级(int32_t 等级) { 商业货仓数据.front().货仓等级 = 等级; }
  int64_t 获取商业货仓已使用容量() const;
  static int32_t 获取商业货仓容量上限(int32_t 等级) { return 等级 * 500; }

  int64_t 获取商业货仓货物(int32_t 类型) const { return 读取(&商业货仓数据.front(), 查表(作坊类型表, 类型).库存); }
  void 设置商业货仓货物(int32_t 类型, int64_t 数值) { 写入(&商业货仓数据.front(), 查表(作坊类型表, 类型).库存, 数值); }
  int64_t 获取商业货仓布匹() const { return 获取商业货仓货物(商业类型序号::织布坊); }
  int64_t 获取商业货仓酒() const { return 获取商业货仓货物(商业类型序号::酿酒坊); }
  int64_t 获取商业货仓陶器() const { return 获取商业货仓货物(商业类型序号::制陶坊); }
  int64_t 获取商业货仓漆器() const { return 获取商业货仓货物(商业类型序号::漆器坊); }
  void 设置商业货仓布匹(int64_t 数值) { 设置商业货仓货物(商业类型序号::织布坊, 数值); }
  void 设置商业货仓酒(int64_t 数值) { 设置商业货仓货物(商业类型序号::酿酒坊, 数值); }
  void 设置商业货仓陶器(int64_t 数值) { 设置商业货仓货物(商业类型序号::制陶坊, 数值); }
  void 设置商业货仓漆器(int64_t 数值) { 设置商业货仓货物(商业类型序号::漆器坊, 数值); }

  // One kind.
  static std::string_view 获取作坊类型名称(int32_t 类型) { return 查表(作坊类型表, 类型).名称; }
  static std::string_view 返回商业类型名称(int32_t 类型) { return 获取作坊类型名称(类型); }
  static std::string_view 获取作坊类型生产物品名称(int32_t 类型) { return 查表(作坊类型表, 类型).货物名称; }
  static std::string_view 获取自动卖出货物类型名称(int32_t 类型);
  static int32_t 获取作坊类型开设费用(int32_t 类型) { return 查表(作坊类型表, 类型).开设费用; }
  static int32_t 获取作坊类型出售价格(int32_t 类型) { return 查表(作坊类型表, 类型).出售价格; }
  static int32_t 获取商业货物价格(int32_t 类型) { return 查表(作坊类型表, 类型).货物价格; }
  static int32_t 获取商业原料价格(int32_t 类型) { return 查表(作坊类型表, 类型).原料价格; }
  static int32_t 获取商业消耗原料数量(int32_t 类型) { return 查表(作坊类型表, 类型).消耗原料; }
  /// The price of the step up from that level.
  static int64_t 获取商业作坊升级费用(int32_t 类型, int32_t 等级);
};

inline ShangYeData& 商业() { return *ShangYeData::Instance; }
