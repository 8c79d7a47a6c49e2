#pragma once

#include "Engine/Widgets.h"

/// The death screen: succession, revival, the life review and the end of a game.
class OverManager {
 public:
  static inline OverManager* Instance = nullptr;

  void 打开逝世界面() {}
  void 复活完成() {}
};
