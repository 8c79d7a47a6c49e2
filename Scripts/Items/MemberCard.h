#pragma once

#include "Scripts/Items/Row.h"

/// A member's card in the family list.
class 家族信息条 : public 信息条 {
 public:
  engine::Slider 健康条;
};
