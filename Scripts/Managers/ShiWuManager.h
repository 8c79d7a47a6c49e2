#pragma once

#include "Engine/Widgets.h"

/// Affairs, offered and taken.
class ShiWuManager {
 public:
  static inline ShiWuManager* Instance = nullptr;

  void 控制事务界面显示() {}

  // Rules of the turn
  void 事务随机刷新逻辑() {}
};
