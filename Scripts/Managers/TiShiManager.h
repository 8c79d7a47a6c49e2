#pragma once

#include "Scripts/Items/TiShiDst.h"

class TiShiManager {
 public:
  static inline TiShiManager* Instance = nullptr;

  engine::Template<TiShiDst> 提示界面预制体;

  /// Asks a yes-or-no question. Yes closes the dialog and then runs the action.
  void 打开提示(std::string_view txt, engine::Action action);
};
