#pragma once

#include "Engine/Widgets.h"

/// Workshops and the warehouse.
class ShangYeManager {
 public:
  static inline ShangYeManager* Instance = nullptr;

  void 控制商业界面显示() {}
  void 刷新商业自动补充界面UI显示() {}
  void 刷新商业自动卖出界面UI显示() {}
  void 免费更名完成() {}

  // Rules of the turn
  void 商业货物生产逻辑() {}
  void 商业原料自动补充逻辑() {}
  void 商业自动卖出逻辑() {}
};
