#pragma once

#include <cstdint>

/// Tells a row's handler which record the tapped row shows.
struct NoItem {
  int32_t 序号 = 0;

  /// Copies `序号` into `GameUIManager::统一序号`.
  void 设置序号() const;
};
