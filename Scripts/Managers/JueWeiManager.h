#pragma once

#include "Engine/Widgets.h"

/// The twenty noble ranks and the fief.
class JueWeiManager {
 public:
  static inline JueWeiManager* Instance = nullptr;

  void 控制爵位界面显示() {}
  void 刷新爵位自动征收界面UI显示() {}

  // Rules of the turn
  void 爵位食邑可征收状态重置逻辑() {}
  void 爵位食邑征收逻辑() {}
};
