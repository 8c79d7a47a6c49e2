#pragma once

#include "Scripts/Items/Row.h"
#include "Scripts/Managers/Panel.h"

/// Achievements. The game has none yet, so the list stays empty.
class ChengJiuManager {
 public:
  static inline ChengJiuManager* Instance = nullptr;

  engine::Window 成就界面;
  engine::List 成就列表父物体;
  engine::Template<信息条> 成就信息条预制体;

  void 控制成就界面显示() { 切换界面(成就界面); }
};
