#pragma once

#include "Scripts/Items/AttributeTexts.h"
#include "Scripts/Managers/AutoFeatures.h"

/// The study of the six attributes. A type of study is an `属性序号`.
class XueYeManager {
 public:
  static inline XueYeManager* Instance = nullptr;

  engine::Window 学业界面;
  std::array<engine::Slider, 属性名称表.size()> 学业界面_进度条显示;
  属性显示 学业界面_阶级显示;
  属性显示 学业界面_进度显示;
  engine::Text 学业界面_状态提醒显示;

  engine::Window 学业自动研习界面;
  engine::Dropdown 学业自动研习界面_学业类型选择框;
  engine::Text 学业自动研习界面_自动研习状态显示;
  engine::Text 学业自动研习界面_自动研习状态通知显示;
  const 自动功能开关 学业自动研习开关{自动功能表::学业自动研习, 学业自动研习界面_自动研习状态显示,
                                      学业自动研习界面_自动研习状态通知显示, [this] { 刷新学业自动研习界面UI显示(); },
                                      [this] { 获取自动研习权限逻辑(); }};
  engine::Text 学业自动研习界面_研习类型内容显示;

  void 控制学业界面显示();
  void 学业界面_研习(int32_t 类型序号);
  void 学业界面_进阶(int32_t 类型序号);
  void 学业界面_帮助();
  void 控制学业自动研习界面显示();
  void 刷新学业自动研习界面UI显示();
  void 学业自动研习界面_更改类型();
  void 学业自动研习界面_控制自动研习状态();
  void 学业自动研习界面_控制日志通知状态();

  // Rules of the turn
  void 学业研习状态重置逻辑();
  void 学业自动研习逻辑();

 private:
  void 刷新学业界面UI显示();
  void 学业界面_研习逻辑();
  void 学业界面_进阶逻辑();
  void 获取自动研习权限逻辑();

  /// The type whose practice or advance waits to be confirmed.
  int32_t 预操作学业进阶序号 = 0;
};
