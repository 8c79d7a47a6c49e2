#pragma once

#include <string>

#include "Scripts/Datas/Attributes.h"

/// What the player chose when creating the character.
struct 开局选项 {
  std::string 姓氏;
  std::string 名称;
  std::string 旗号;
  属性点数组 属性点数{};
  int32_t 本籍序号 = 0;
  /// The `属性序号` that starts higher.
  int32_t 擅长序号 = 0;
  int32_t 自动存档序号 = 0;
};
