#pragma once

// What the ten stores share.
//
// A record is a plain struct. `serialize` lists its fields once, in the order of the save file, for saving and
// loading alike; `有效` says whether every rule can work with a record that came out of a file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Format.h"
#include "Engine/Obscured.h"
#include "Engine/Random.h"

using engine::formatted;

using 整数 = engine::Obscured<int32_t>;
using 长整数 = engine::Obscured<int64_t>;
using 小数 = engine::Obscured<float>;

/// A uniform integer in [下限, 上限).
inline int32_t 随机数(int32_t 下限, int32_t 上限) { return engine::Random::Instance->range(下限, 上限); }

/// A uniform position in a list or table that is not empty.
inline size_t 随机位置(size_t 长度) { return static_cast<size_t>(随机数(0, static_cast<int32_t>(长度))); }

/// Both bounds are included.
constexpr bool 介于(int64_t 数值, int64_t 最小, int64_t 最大) { return 最小 <= 数值 && 数值 <= 最大; }

/// The row of a constant table whose rows are numbered from 1; an empty row for any other number.
template <class 表类型>
constexpr typename 表类型::value_type 查表(const 表类型& 表, int32_t 序号) {
  return 介于(序号, 1, std::ssize(表)) ? 表[static_cast<size_t>(序号 - 1)] : typename 表类型::value_type{};
}

/// The first record with that `序号`, or null. The pointer is good until the list grows or shrinks.
template <class 列表类型>
auto* 查找(列表类型& 列表, int32_t 序号) {
  for (auto& 记录 : 列表) {
    if (记录.序号 == 序号) return &记录;
  }
  return static_cast<decltype(列表.data())>(nullptr);
}

/// One field of the record with that `序号`: 0, false or the empty text when there is no such record.
template <class 记录类型, class 字段类型>
engine::Plain<字段类型> 读取(const std::vector<记录类型>& 列表, int32_t 序号, 字段类型 记录类型::*字段) {
  if (const 记录类型* 记录 = 查找(列表, 序号)) return 记录->*字段;
  return {};
}

/// Does nothing when there is no record with that `序号`.
template <class 记录类型, class 字段类型>
void 写入(std::vector<记录类型>& 列表, int32_t 序号, 字段类型 记录类型::*字段, const engine::Plain<字段类型>& 数值) {
  if (记录类型* 记录 = 查找(列表, 序号)) 记录->*字段 = 数值;
}
