/*
 * Declares the manager behind the rank panel and the panel for automatic collection, holding their
 * widgets while the rank itself is kept in the player's data. The public methods answer the panels
 * and the turn; the private 逻辑 ones follow a confirmation or request a permission.
 */
#pragma once

#include "Scripts/Items/PromotionFrames.h"
#include "Scripts/Managers/AutoFeatures.h"

/// The twenty noble ranks and the fief.
class JueWeiManager {
 public:
  static inline JueWeiManager* Instance = nullptr;

  engine::Window 爵位界面;
  engine::Widget 爵位界面_无爵位面板;
  engine::Text 爵位界面_无爵位面板_我的功勋显示;
  engine::Widget 爵位界面_有爵位面板;
  engine::Text 爵位界面_我的爵位显示;
  engine::Text 爵位界面_我的食邑显示;
  engine::Text 爵位界面_我的功勋显示;
  engine::Text 爵位界面_预计收入显示;
  engine::Widget 爵位界面_食邑征收红点显示;
  engine::Widget 爵位界面_爵位晋升红点显示;
  晋升情况显示 爵位界面_晋升情况;

  engine::Window 爵位自动征收界面;
  engine::Text 爵位自动征收界面_自动征收状态显示;
  engine::Text 爵位自动征收界面_自动征收状态通知显示;
  // Must stay below the two texts it is built from, since members are initialised in order of
  // declaration.
  const 自动功能开关 爵位自动征收开关{自动功能表::爵位自动征收, 爵位自动征收界面_自动征收状态显示,
                                      爵位自动征收界面_自动征收状态通知显示, [this] { 刷新爵位自动征收界面UI显示(); },
                                      [this] { 获取自动征收权限逻辑(); }};

  void 控制爵位界面显示();
  void 爵位界面_我要晋爵();
  void 爵位界面_放弃爵位();
  void 爵位界面_晋升();
  void 爵位界面_食邑征收();
  void 爵位界面_查看爵位列表();
  void 爵位界面_帮助();
  void 控制爵位自动征收界面显示();
  void 刷新爵位自动征收界面UI显示();
  void 爵位自动征收界面_控制自动征收状态();
  void 爵位自动征收界面_控制日志通知状态();

  // Rules of the turn
  void 爵位食邑可征收状态重置逻辑();
  void 爵位食邑征收逻辑();

 private:
  void 刷新爵位界面UI显示();
  void 爵位界面_我要晋爵逻辑();
  void 爵位界面_放弃爵位逻辑();
  void 获取自动征收权限逻辑();
};
