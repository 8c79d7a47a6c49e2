#pragma once

#include "Scripts/Items/AttributeTexts.h"
#include "Scripts/Managers/AutoFeatures.h"

/// The player as a person: his health, identity and banner.
class PlayerManager {
 public:
  static inline PlayerManager* Instance = nullptr;

  engine::Window 个人界面;
  engine::Text 个人界面_姓名显示;
  engine::Text 个人界面_年龄显示;
  engine::Text 个人界面_健康值显示;
  engine::Text 个人界面_身份显示;
  engine::Text 个人界面_官职显示;
  engine::Text 个人界面_爵位显示;
  engine::Text 个人界面_钱财显示;
  engine::Text 个人界面_政绩值显示;
  engine::Text 个人界面_功勋值显示;
  engine::Text 个人界面_父亲显示;
  engine::Text 个人界面_母亲显示;
  engine::Text 个人界面_配偶显示;
  engine::Text 个人界面_子女显示;
  engine::Text 个人界面_位置显示;
  engine::Text 个人界面_出生年月显示;
  属性显示 个人界面_属性点数显示;

  engine::Window 个人身份切换界面;
  engine::Dropdown 个人身份切换界面_身份选择框;

  engine::Window 个人旗号界面;
  engine::InputField 个人旗号界面_旗号输入框;

  engine::Window 个人自动恢复界面;
  engine::Text 个人自动恢复界面_自动恢复状态显示;
  engine::Text 个人自动恢复界面_自动恢复状态通知显示;
  const 自动功能开关 个人自动恢复开关{自动功能表::个人自动恢复, 个人自动恢复界面_自动恢复状态显示,
                                      个人自动恢复界面_自动恢复状态通知显示, [this] { 刷新个人自动恢复界面UI显示(); },
                                      [this] { 获取自动恢复权限逻辑(); }};

  void 控制个人界面显示();
  void 个人界面_恢复健康();
  void 控制身份切换界面显示();
  void 身份切换界面_切换();
  void 控制个人旗号界面显示();
  void 个人旗号界面_更改();
  void 控制个人自动恢复界面显示();
  void 刷新个人自动恢复界面UI显示();
  void 个人自动恢复界面_控制自动恢复状态();
  void 个人自动恢复界面_控制日志通知状态();

  // Rules of the turn
  void 玩家健康值降低逻辑();
  void 玩家在位年份增长逻辑();
  void 个人健康值自动恢复逻辑();
  /// Values may leave their ranges between two rules of a turn; this brings them back.
  void 游戏数值上限检测逻辑();

 private:
  void 刷新个人界面UI显示();
  void 个人界面_恢复健康逻辑();
  void 个人旗号界面_更改逻辑();
  void 获取自动恢复权限逻辑();
};
