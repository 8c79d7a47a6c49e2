#pragma once

#include "Scripts/Datas/Record.h"

struct 农作物序号 {
  enum : int32_t { 粟 = 1, 麦, 稻, 豆 };
};

/// All the family's farmland in one place.
struct 农业属性 {
  整数 地方序号;
  整数 拥有农田亩数;
  整数 已种植农田亩数;
  /// 0 while nothing grows.
  整数 农作物序号;
  整数 剩余成熟月份;
  bool 种植状态 = false;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(地方序号, 拥有农田亩数, 已种植农田亩数, 农作物序号, 剩余成熟月份, 种植状态);
  }
  bool 有效() const;
};

/// Land that is for sale.
struct 农业购买属性 {
  整数 序号;
  整数 地方序号;
  整数 农田亩数;
  长整数 每亩价格;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 地方序号, 农田亩数, 每亩价格);
  }
  bool 有效() const;

  int64_t 总价格() const { return 农田亩数 * 每亩价格; }
};

/// The granary, in jin. The defaults are those of a new game.
struct 仓廪属性 {
  长整数 粟;
  长整数 麦;
  长整数 稻;
  长整数 豆;
  长整数 食粮 = 500;
  整数 仓廪等级 = 1;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(粟, 麦, 稻, 豆, 食粮, 仓廪等级);
  }
  bool 有效() const;
};

/// Some of the twelve months.
class 月份集 {
 public:
  constexpr 月份集() = default;
  constexpr 月份集(std::initializer_list<int32_t> 各月) {
    for (const int32_t 月 : 各月) 位图_ |= 1 << 月;
  }

  constexpr bool 包含(int32_t 月) const { return 介于(月, 1, 12) && (位图_ & (1 << 月)) != 0; }

 private:
  int32_t 位图_ = 0;
};

struct 农作物 {
  std::string_view 名称;
  月份集 种植月份;
  /// In months.
  int32_t 成熟周期 = 0;
  /// Jin per mu, in [亩产下限, 亩产上限).
  int32_t 亩产下限 = 0;
  int32_t 亩产上限 = 0;
  /// Zhu per jin, to buy and to sell.
  int32_t 价格 = 0;
  /// Zhu per mu planted.
  int32_t 成本 = 0;
  /// Jin of food from one jin.
  float 加工比例 = 0;
  长整数 仓廪属性::*储备 = nullptr;
};

/// By `农作物序号`.
inline constexpr std::array 农作物表{
    农作物{"粟", {2, 3, 4, 7, 8}, 4, 100, 150, 3, 200, 1.0F, &仓廪属性::粟},
    农作物{"麦", {9, 10}, 6, 80, 120, 4, 300, 0.8F, &仓廪属性::麦},
    农作物{"稻", {4, 5}, 5, 150, 200, 5, 500, 1.2F, &仓廪属性::稻},
    农作物{"豆", {3, 4, 7, 8}, 3, 80, 100, 2, 150, 0.5F, &仓廪属性::豆},
};

/// The family's farmland, the land market and the granary.
class NongYeData {
 public:
  static inline NongYeData* Instance = nullptr;
  static constexpr int32_t 仓廪最高等级 = 500;

  /// At most one plot for each place.
  std::vector<农业属性> 农业列表;
  std::vector<农业购买属性> 农业购买列表;
  /// One record while a game runs.
  std::vector<仓廪属性> 仓廪数据;

  void 初始化数据();

  // The land market.
  void 新增农业购买(int32_t 地方序号, int32_t 农田亩数, int64_t 每亩价格);
  void 新增随机农业购买();
  bool 移除农业购买列表(int32_t 序号) { return 移除(农业购买列表, 查找(农业购买列表, 序号)); }
  /// Makes the offered land the family's, without charging for it. False when the offer is gone.
  bool 成交农业购买(int32_t 序号);
  bool 获取农业购买是否存在(int32_t 序号) const { return 查找(农业购买列表, 序号) != nullptr; }
  int64_t 获取农业购买总价格(int32_t 序号) const;
  int32_t 获取农业购买亩数(int32_t 序号) const { return 读取(农业购买列表, 序号, &农业购买属性::农田亩数); }
  int32_t 获取农业购买地方序号(int32_t 序号) const { return 读取(农业购买列表, 序号, &农业购买属性::地方序号); }

  // The plot in one place.
  /// The land joins the plot that the family has there, or becomes a new one.
  void 新增农业(int32_t 地方序号, int32_t 农田亩数);
  /// A plot with no land left disappears.
  void 移除农田亩数(int32_t 地方序号, int32_t 农田亩数);
  int32_t 获取农业农田总亩数() const;
  bool 获取农业地方序号存在状态(int32_t 地方序号) const { return 查农田(地方序号) != nullptr; }
  bool 获取农业地方序号状态(int32_t 地方序号) const { return 获取农业地方序号存在状态(地方序号); }
  int32_t 获取农业农田亩数(int32_t 地方序号) const { return 读取(查农田(地方序号), &农业属性::拥有农田亩数); }
  int32_t 获取农业农作物已种植亩数(int32_t 地方序号) const { return 读取(查农田(地方序号), &农业属性::已种植农田亩数); }
  int32_t 获取农业农作物序号(int32_t 地方序号) const { return 读取(查农田(地方序号), &农业属性::农作物序号); }
  int32_t 获取农业农作物剩余成熟月份(int32_t 地方序号) const { return 读取(查农田(地方序号), &农业属性::剩余成熟月份); }
  bool 获取农业种植状态(int32_t 地方序号) const { return 读取(查农田(地方序号), &农业属性::种植状态); }
  void 设置农业农作物已种植亩数(int32_t 地方序号, int32_t 数值) {
    写入(查农田(地方序号), &农业属性::已种植农田亩数, 数值);
  }
  void 设置农业农作物序号(int32_t 地方序号, int32_t 数值) { 写入(查农田(地方序号), &农业属性::农作物序号, 数值); }
  void 设置农业农作物剩余成熟月份(int32_t 地方序号, int32_t 数值) {
    写入(查农田(地方序号), &农业属性::剩余成熟月份, 数值);
  }
  void 设置农业种植状态(int32_t 地方序号, bool 状态) { 写入(查农田(地方序号), &农业属性::种植状态, 状态); }
  static std::string_view 返回农业种植状态名称显示(bool 状态) { return 状态 ? "已种植" : "未种植"; }

  // The granary. Nothing here keeps it within its capacity.
  int64_t 获取仓廪食粮() const { return 仓廪数据.front().食粮; }
  void 设置仓廪食粮(int64_t 数值) { 仓廪数据.front().食粮 = 数值; }
  int32_t 获取仓廪等级() const { return 仓廪数据.front().仓廪等级; }
  void 设置仓廪等级(int32_t 等级) { 仓廪数据.front().仓廪等级 = 等级; }
  int64_t 获取仓廪已使用容量() const;
  static int32_t 获取仓廪容量上限(int32_t 等级) { return 等级 * 10000; }
  /// Negative in an overfilled granary.
  int64_t 获取仓廪剩余容量() const { return 获取仓廪容量上限(获取仓廪等级()) - 获取仓廪已使用容量(); }

  int64_t 获取仓廪农作物(int32_t 序号) const { return 读取(&仓廪数据.front(), 查表(农作物表, 序号).储备); }
  void 设置仓廪农作物(int32_t 序号, int64_t 数值) { 写入(&仓廪数据.front(), 查表(农作物表, 序号).储备, 数值); }
  int64_t 获取仓廪粟() const { return 获取仓廪农作物(农作物序号::粟); }
  int64_t 获取仓廪麦() const { return 获取仓廪农作物(农作物序号::麦); }
  int64_t 获取仓廪稻() const { return 获取仓廪农作物(农作物序号::稻); }
  int64_t 获取仓廪豆() const { return 获取仓廪农作物(农作物序号::豆); }
  void 设置仓廪粟(int64_t 数值) { 设置仓廪农作物(农作物序号::粟, 数值); }
  void 设置仓廪麦(int64_t 数值) { 设置仓廪农作物(农作物序号::麦, 数值); }
  void 设置仓廪稻(int64_t 数值) { 设置仓廪农作物(农作物序号::稻, 数值); }
  void 设置仓廪豆(int64_t 数值) { 设置仓廪农作物(农作物序号::豆, 数值); }

  // One crop.
  bool 获取农业农作物当前可否种植状态(int32_t 序号) const;
  static std::string_view 返回农业农作物名称(int32_t 序号) { return 名称或无(农作物表, 序号); }
  static int32_t 获取农业农作物成熟周期月份(int32_t 序号) { return 查表(农作物表, 序号).成熟周期; }
  static int32_t 获取农业农作物亩产下限(int32_t 序号) { return 查表(农作物表, 序号).亩产下限; }
  static int32_t 获取农业农作物亩产上限(int32_t 序号) { return 查表(农作物表, 序号).亩产上限; }
  static int32_t 获取农业农作物价格(int32_t 序号) { return 查表(农作物表, 序号).价格; }
  static int32_t 获取农业农作物成本(int32_t 序号) { return 查表(农作物表, 序号).成本; }
  static float 获取农作物加工比例(int32_t 序号) { return 查表(农作物表, 序号).加工比例; }

 private:
  农业属性* 查农田(int32_t 地方序号) { return 查找(农业列表, &农业属性::地方序号, 地方序号); }
  const 农业属性* 查农田(int32_t 地方序号) const { return 查找(农业列表, &农业属性::地方序号, 地方序号); }
};

inline NongYeData& 农业() { return *NongYeData::Instance; }
