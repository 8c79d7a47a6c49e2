#pragma once

#include "Engine/Widgets.h"

/// The yearly taxes.
class FuShuiManager {
 public:
  static inline FuShuiManager* Instance = nullptr;

  void 控制赋税界面显示() {}
  void 刷新赋税界面UI显示() {}

  // Rules of the turn
  void 赋税检测逻辑() {}
  void 赋税年度核定逻辑() {}
  void 赋税自动缴纳判断逻辑() {}
};
