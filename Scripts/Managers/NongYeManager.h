#pragma once

#include "Scripts/Items/Row.h"

/// Farmland, the land market, the granary and the processing of crops.
///
/// The position chosen in each `农作物选择框` is a `农作物序号`, or 0 for none.
class NongYeManager {
 public:
  static inline NongYeManager* Instance = nullptr;
  /// Zhu per mu, wherever the land lies and whatever it cost.
  static constexpr int64_t 农田卖价 = 2100;

  engine::Window 农业界面;
  engine::Text 农业界面_农田总亩数显示;
  engine::Template<信息条> 农业信息条预制体;
  engine::List 农业列表父物体;

  engine::Window 农业详情界面;
  engine::Text 农业详情界面_地方名称显示;
  engine::Text 农业详情界面_地方农业值显示;
  engine::Text 农业详情界面_拥有农田显示;
  engine::Text 农业详情界面_已种植亩数显示;
  engine::Text 农业详情界面_种植状态显示;
  engine::Text 农业详情界面_农作物显示;

  engine::Window 农业详情种植界面;
  engine::Text 农业详情种植界面_农时显示;
  engine::Text 农业详情种植界面_可种植亩数显示;
  engine::Dropdown 农业详情种植界面_农作物选择框;
  engine::InputField 农业详情种植界面_农田亩数输入框;

  engine::Window 农业详情全部种植界面;
  engine::Text 农业详情全部种植界面_农时显示;
  engine::Dropdown 农业详情全部种植界面_农作物选择框;

  engine::Window 农业一键种植界面;
  engine::Text 农业一键种植界面_农时显示;
  engine::Dropdown 农业一键种植界面_农作物选择框;

  engine::Window 农业购买界面;
  engine::Template<信息条> 农业购买信息条预制体;
  engine::List 农业购买列表父物体;

  engine::Window 农业卖出界面;
  engine::Text 农业卖出界面_可卖出农田亩数显示;
  engine::InputField 农业卖出界面_农田亩数输入框;

  engine::Window 农业仓廪界面;
  engine::Text 农业仓廪界面_仓廪储备显示;
  engine::Text 农业仓廪界面_农作物市价显示;
  engine::Text 农业仓廪界面_仓廪等级显示;
  engine::Text 农业仓廪界面_仓廪容量显示;
  engine::Dropdown 农业仓廪界面_农作物选择框;
  engine::InputField 农业仓廪界面_农作物斤数输入框;

  engine::Window 农作物加工界面;
  engine::Text 农作物加工界面_储备显示;
  engine::Text 农作物加工界面_比例显示;
  engine::Dropdown 农作物加工界面_农作物选择框;
  engine::InputField 农作物加工界面_农作物输入框;

  // Plots
  void 控制农业界面显示();
  void 农业界面_帮助();
  void 控制农业详情界面显示();
  /// Adds a plot just as given; unlike bought land, it never joins one that is there.
  void 新增农业列表(int32_t 地方序号, int32_t 农作物序号, int32_t 剩余成熟月份, int32_t 已种植农田亩数,
                    int32_t 拥有农田亩数, bool 种植状态);

  // Planting
  void 控制农业详情种植界面显示();
  void 农业详情种植界面_种植();
  void 控制农业详情全部种植界面显示();
  void 农业详情全部种植界面_种植();
  void 农业界面_一键种植();
  void 控制农业一键种植界面显示();
  void 农业一键种植界面_一键种植();

  // Buying and selling land
  void 控制农业购买界面显示();
  void 农业购买界面_购买();
  void 农业购买界面_一键购买();
  void 农业购买界面_帮助();
  void 控制农业卖出界面显示();
  void 农业卖出界面_卖出();

  // The granary
  void 控制农业仓廪界面显示();
  void 农业仓廪界面_购买农作物();
  void 农业仓廪界面_卖出农作物();
  void 农业仓廪界面_仓廪升级();
  void 控制农作物加工界面显示();
  void 农作物加工界面_加工();
  void 农作物加工界面_一键加工();

  // Rules of the turn
  void 农业购买刷新检测逻辑();
  void 农业农作物丰收逻辑();

 private:
  void 刷新农业界面UI显示();
  void 生成农业列表();
  void 销毁农业列表();
  void 刷新农业详情界面UI显示();
  /// Of the open plot: the mu that can be planted or sold.
  int32_t 空闲亩数() const;

  void 农业详情种植界面_种植逻辑();
  void 农业详情全部种植界面_种植逻辑();
  /// Pays for and plants some of the open plot; if that can't be done, says why.
  [[nodiscard]] bool 种植(int32_t 作物, int64_t 亩数);
  void 获取玩家农业一键种植权限逻辑();
  void 农业一键种植界面_一键种植逻辑();

  void 生成农业购买列表();
  void 销毁农业购买列表();
  void 农业购买界面_购买逻辑();
  void 农业购买界面_一键购买逻辑();
  void 完成购买(int64_t 价格);
  void 刷新农业卖出界面UI显示();
  void 农业卖出界面_卖出逻辑();

  void 刷新农业仓廪界面UI显示();
  void 农业仓廪界面_购买农作物逻辑();
  void 农业仓廪界面_卖出农作物逻辑();
  void 农业仓廪界面_仓廪升级逻辑();
  void 刷新农作物加工界面UI显示();
  void 农作物加工界面_加工逻辑();
  void 农作物加工界面_一键加工逻辑();
  void 加工(int32_t 作物, int64_t 斤数);

  /// The `地方序号` of the open plot.
  int32_t 预操作农业号 = 0;
  int32_t 预操作农业购买号 = 0;
};
