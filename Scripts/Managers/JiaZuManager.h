#pragma once

#include "Engine/Widgets.h"

/// The family: its panels, its marriages and its life from turn to turn.
class JiaZuManager {
 public:
  static inline JiaZuManager* Instance = nullptr;

  void 控制家族界面显示() {}
  void 免费更名完成() {}

  // Rules of the turn
  void 家族驻地关系值增长逻辑() {}
  void 家族成员食粮消耗逻辑() {}
  void 家族传承年份增长逻辑() {}
  void 家族成员年龄增长逻辑() {}
  void 家族成员生命值降低逻辑() {}
  void 家族成员生育判断逻辑() {}
  void 家族成员出生检测逻辑() {}
  void 家族成员属性自动增长逻辑() {}
  void 家族成员健康值自动恢复逻辑() {}
  void 家族成员逝世检测逻辑() {}
};
