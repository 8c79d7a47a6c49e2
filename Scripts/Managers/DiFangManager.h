#pragma once

#include "Engine/Widgets.h"

/// The commanderies: travel and funding.
class DiFangManager {
 public:
  static inline DiFangManager* Instance = nullptr;

  void 控制地方界面显示() {}
  void 离开本局() {}

  // Rules of the turn
  void 地方人口增长逻辑() {}
};
