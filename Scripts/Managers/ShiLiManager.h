#pragma once

#include "Engine/Widgets.h"

/// The faction: its treasury, officials and troops, and its wars.
class ShiLiManager {
 public:
  static inline ShiLiManager* Instance = nullptr;

  void 控制势力界面显示() {}

  // Rules of the turn
  void 势力传承年数增长逻辑() {}
  void 皇室供给发放逻辑() {}
  void 势力官员数值影响逻辑() {}
  void 势力官员年龄增长及卸任检测逻辑() {}
  void 势力官员月俸发放逻辑() {}
  void 势力钱粮征收逻辑() {}
  void 势力钱粮消耗逻辑() {}
  void 势力灭亡检测逻辑() {}
};
