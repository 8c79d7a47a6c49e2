#pragma once

#include "Engine/Widgets.h"

/// Offices, and the declaration of independence.
class GuanZhiManager {
 public:
  static inline GuanZhiManager* Instance = nullptr;

  void 控制官职界面显示() {}
  void 刷新官职自动处理界面UI显示() {}

  // Rules of the turn
  void 官职功勋值增长逻辑() {}
  void 官职事务发放逻辑() {}
  void 官职事务自动处理逻辑() {}
  void 官职俸禄发放逻辑() {}
  void 官职界面积压惩罚逻辑() {}
  void 官职最高等级记录逻辑() {}
  void 官职年龄卸任逻辑() {}
};
