#pragma once

#include "Engine/Widgets.h"
#include "Scripts/Datas/Attributes.h"

/// A text for each of the six attributes, in their order.
struct 属性显示 : std::array<engine::Text, 属性名称表.size()> {
  void 填写(const 属性点数组& 点数) {
    for (size_t i = 0; i < size(); ++i) at(i).set(点数[i]);
  }
};
