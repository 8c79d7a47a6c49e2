#pragma once

// The six attributes of a person.

#include <array>
#include <cstdint>
#include <string_view>

struct 属性序号 {
  enum : int32_t { 军事 = 1, 内政, 外交, 谋略, 学识, 勇猛 };
};

/// By `属性序号`, so numbered from 1.
inline constexpr auto 属性名称表 = std::to_array<std::string_view>({"军事", "内政", "外交", "谋略", "学识", "勇猛"});

/// In the order of `属性名称表`.
using 属性点数组 = std::array<int32_t, 6>;
