#pragma once

#include "Scripts/Items/Row.h"
#include "Scripts/Managers/AutoFeatures.h"

/// Workshops and the warehouse.
class ShangYeManager {
 public:
  static inline ShangYeManager* Instance = nullptr;

  // Workshops.cpp

  engine::Window 商业界面;
  engine::Template<信息条> 商业信息条预制体;
  engine::List 商业列表父物体;
  engine::Text 商业界面_作坊数量显示;

  engine::Window 作坊开设界面;
  engine::InputField 作坊开设界面_作坊名称输入框;
  engine::Dropdown 作坊开设界面_作坊类型选择框;

  engine::Window 作坊批量开设界面;
  engine::Dropdown 作坊批量开设界面_作坊类型选择框;
  engine::InputField 作坊批量开设界面_作坊数量输入框;

  void 控制商业界面显示();
  void 控制作坊开设界面显示();
  void 作坊开设界面_开设();
  void 控制作坊批量开设界面显示();
  void 作坊批量开设界面_开设();
  void 商业界面_一键开停();
  void 商业界面_一键升级();
  void 商业界面_一键补充原料();

  // Details.cpp

  static constexpr int32_t 更名费用 = 500;

  engine::Window 商业详情界面;
  engine::Text 商业详情界面_作坊序号显示;
  engine::Text 商业详情界面_作坊名称显示;
  engine::Text 商业详情界面_作坊状态显示;
  engine::Text 商业详情界面_作坊等级显示;
  engine::Text 商业详情界面_作坊原料显示;
  engine::Text 商业详情界面_作坊生产效率显示;
  engine::Text 商业详情界面_作坊类型显示;

  engine::Window 商业作坊更名界面;
  engine::InputField 商业作坊更名界面_名称输入框;

  engine::Window 商业作坊原料补充界面;
  engine::InputField 商业作坊原料补充界面_原料输入框;

  void 控制商业详情界面显示();
  void 商业详情界面_作坊升级();
  void 商业详情界面_控制状态();
  void 商业详情界面_一键补充原料();
  void 商业详情界面_出售作坊();
  void 控制商业作坊更名界面显示();
  void 商业作坊更名界面_更名();
  void 商业作坊更名界面_免费更名();
  /// The reward of the video: the workshop takes the name that is in the field.
  void 免费更名完成();
  void 控制商业作坊原料补充界面显示();
  void 商业作坊原料补充界面_补充原料();

  // Production.cpp

  engine::Window 商业自动补充界面;
  engine::Text 商业自动补充界面_自动补充状态显示;
  engine::Text 商业自动补充界面_自动补充状态通知显示;
  const 自动功能开关 商业自动补充开关{自动功能表::商业自动补充, 商业自动补充界面_自动补充状态显示,
                                      商业自动补充界面_自动补充状态通知显示, [this] { 刷新商业自动补充界面UI显示(); },
                                      [this] { 获取自动补充权限逻辑(); }};

  engine::Window 商业自动卖出界面;
  engine::Dropdown 商业自动卖出界面_货物类型选择框;
  engine::Text 商业自动卖出界面_货物类型内容显示;
  engine::Text 商业自动卖出界面_自动卖出状态显示;
  engine::Text 商业自动卖出界面_自动卖出状态通知显示;
  const 自动功能开关 商业自动卖出开关{自动功能表::商业自动卖出, 商业自动卖出界面_自动卖出状态显示,
                                      商业自动卖出界面_自动卖出状态通知显示, [this] { 刷新商业自动卖出界面UI显示(); },
                                      [this] { 获取自动卖出权限逻辑(); }};

  void 控制商业自动补充界面显示();
  void 刷新商业自动补充界面UI显示();
  void 商业自动补充界面_控制自动补充状态();
  void 商业自动补充界面_控制日志通知状态();
  void 控制商业自动卖出界面显示();
  void 刷新商业自动卖出界面UI显示();
  void 商业自动卖出界面_更改类型();
  void 商业自动卖出界面_控制自动卖出状态();
  void 商业自动卖出界面_控制日志通知状态();

  // Rules of the turn
  void 商业货物生产逻辑();
  void 商业原料自动补充逻辑();
  void 商业自动卖出逻辑();

  // Warehouse.cpp

  engine::Window 货物卖出界面;
  engine::Dropdown 货物卖出界面_货物选择框;
  engine::InputField 货物卖出界面_货物数量输入框;
  engine::Text 货物卖出界面_货仓储备显示;
  engine::Text 货物卖出界面_货物市价显示;
  engine::Text 货物卖出界面_货仓等级显示;
  engine::Text 货物卖出界面_货仓容量显示;

  void 控制货物卖出界面显示();
  void 货物卖出界面_卖出();
  void 货物卖出界面_一键卖出();
  void 货物卖出界面_升级();

 private:
  /// Brings the rows and their count up to date.
  void 刷新商业界面();
  void 生成商业列表();
  void 销毁商业列表();
  void 刷新商业界面UI显示();
  void 作坊开设界面_开设逻辑();
  void 作坊批量开设界面_开设逻辑();
  void 商业界面_一键开启();
  void 商业界面_一键开启逻辑();
  void 商业界面_一键停止();
  void 商业界面_一键停止逻辑();
  void 设置全部作坊状态(bool 状态);
  void 商业界面_一键升级逻辑();
  void 商业界面_一键补充原料逻辑();

  void 刷新商业详情界面UI显示();
  /// Whether the panel's workshop still exists; if not, says so.
  [[nodiscard]] bool 作坊尚在() const;
  /// Asks the question; yes runs `逻辑` unless the workshop is gone.
  void 确认作坊操作(std::string_view 问题, void (ShangYeManager::*逻辑)());
  void 商业详情界面_作坊升级逻辑();
  void 商业详情界面_控制状态逻辑();
  void 商业详情界面_一键补充原料逻辑();
  void 商业详情界面_出售作坊逻辑();
  void 商业作坊更名界面_更名逻辑();
  void 商业作坊更名界面_免费更名逻辑();
  void 完成更名();
  void 商业作坊原料补充界面_补充原料逻辑();

  void 获取自动补充权限逻辑();
  void 获取自动卖出权限逻辑();

  void 刷新货物卖出界面UI显示();
  void 货物卖出界面_卖出逻辑();
  void 货物卖出界面_一键卖出逻辑();
  void 完成卖出(int32_t 类型, int64_t 数量);
  void 货物卖出界面_升级逻辑();

  /// 1 after all were started, 0 after all were stopped. By design it belongs to no game and looks at no workshop.
  int32_t 商业一键开启停止状态序号 = 0;
  int32_t 预操作商业号 = 0;
};
