#pragma once

#include "Engine/Widgets.h"

/// Farmland, the land market, the granary and the processing of crops.
class NongYeManager {
 public:
  static inline NongYeManager* Instance = nullptr;

  void 控制农业界面显示() {}
  void 控制农业仓廪界面显示() {}

  // Rules of the turn
  void 农业购买刷新检测逻辑() {}
  void 农业农作物丰收逻辑() {}
};
