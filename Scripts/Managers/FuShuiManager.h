/*
 * Declares the tax panel, its automatic payment switch and the tax rules that run with the turn.
 */
#pragma once

#include "Engine/Widgets.h"
#include "Scripts/Datas/FuShuiData.h"
#include "Scripts/Managers/AutoFeatures.h"

/// The yearly taxes.
class FuShuiManager {
 public:
  static inline FuShuiManager* Instance = nullptr;

  engine::Window 赋税界面;
  engine::Text 赋税界面_待缴赋税显示;
  engine::Text 赋税界面_剩余期限显示;
  /// In the order of `赋税表`.
  std::array<engine::Text, 赋税表.size()> 赋税界面_税额显示;
  engine::Text 赋税界面_自动缴纳状态显示;
  engine::Text 赋税界面_日志通知状态显示;
  // Declared after the texts it is given, because members are built in order of declaration. Its
  // callbacks hold this, so a copied manager would still call back into the original.
  const 自动功能开关 赋税自动缴纳开关{自动功能表::赋税自动缴纳, 赋税界面_自动缴纳状态显示, 赋税界面_日志通知状态显示,
                                      [this] { 刷新赋税界面UI显示(); }, [this] { 获取自动缴纳权限逻辑(); }};

  void 控制赋税界面显示();
  void 刷新赋税界面UI显示();
  void 赋税界面_帮助();
  /// Takes a `赋税序号`.
  void 赋税界面_缴纳(int32_t 序号);
  void 赋税界面_控制自动缴纳状态();
  void 赋税界面_控制日志通知状态();

  // Rules of the turn
  void 赋税检测逻辑();
  void 赋税年度核定逻辑();
  void 赋税自动缴纳判断逻辑();

 private:
  void 赋税界面_缴纳逻辑(int32_t 序号);
  void 获取自动缴纳权限逻辑();
};
