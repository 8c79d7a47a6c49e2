#pragma once

#include "Scripts/Managers/Panel.h"

/// The retinue. The game has no retainers yet, so the panel only says so.
class QinSuiManager {
 public:
  static inline QinSuiManager* Instance = nullptr;

  engine::Window 亲随界面;

  void 控制亲随界面显示() { 切换界面(亲随界面); }
};
