#pragma once

#include "Engine/Widgets.h"

/// The study of the six attributes.
class XueYeManager {
 public:
  static inline XueYeManager* Instance = nullptr;

  void 控制学业界面显示() {}
  void 刷新学业自动研习界面UI显示() {}

  // Rules of the turn
  void 学业研习状态重置逻辑() {}
  void 学业自动研习逻辑() {}
};
