#pragma once

// What the ten stores share.
//
// A record is a plain struct. `serialize` lists its fields once, in the order of the save file, for saving and
// loading alike; `有效` says whether every rule can work with a record that came out of a file.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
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

// The bounds of `有效` for numbers that the rules leave open. No lifetime of play comes near them, and the rules' sums
// and products of such numbers still fit their types.

/// A number that the rules only count up or down.
constexpr bool 计数有效(int32_t 数值) { return 介于(数值, 0, 2'000'000'000); }
/// A number that the rules also multiply or sum in 32 bits.
constexpr bool 数量有效(int32_t 数值) { return 介于(数值, 0, 10'000'000); }
/// Money or grain in a purse that may run into debt.
constexpr bool 余额有效(int64_t 数值) { return 介于(数值, -1'000'000'000'000'000'000, 1'000'000'000'000'000'000); }
/// A stock or a debt, which the rules multiply by a price or a fine.
constexpr bool 存量有效(int64_t 数值) { return 介于(数值, 0, 1'000'000'000'000'000); }
/// A value that is clamped to [0, 上限] only at the end of a turn. A death saves the game before that.
constexpr bool 刻度有效(int32_t 数值, int32_t 上限) { return 介于(数值, -1000, 上限 + 1000); }
/// A year that a record notes, on either side of the era.
constexpr bool 年份有效(int32_t 年) { return 介于(年, -1'000'000'000, 1'000'000'000); }

/// Whether a constant table whose rows are numbered from 1 has that row.
template <class 表类型>
constexpr bool 在表中(const 表类型& 表, int32_t 序号) {
  return 介于(序号, 1, std::ssize(表));
}

/// The row of a constant table whose rows are numbered from 1; an empty row for any other number.
template <class 表类型>
constexpr typename 表类型::value_type 查表(const 表类型& 表, int32_t 序号) {
  return 在表中(表, 序号) ? 表[static_cast<size_t>(序号 - 1)] : typename 表类型::value_type{};
}

/// The name in a table's row; "无" when the table has no such row.
template <class 表类型>
constexpr std::string_view 名称或无(const 表类型& 表, int32_t 序号) {
  return 在表中(表, 序号) ? 查表(表, 序号).名称 : "无";
}

/// The first record whose field `键` has that value, or null. The pointer is good until the list grows or shrinks.
template <class 列表类型, class 键类型>
auto* 查找(列表类型& 列表, 键类型 键, int32_t 键值) {
  for (auto& 记录 : 列表) {
    if (记录.*键 == 键值) return &记录;
  }
  return static_cast<decltype(列表.data())>(nullptr);
}

template <class 列表类型>
auto* 查找(列表类型& 列表, int32_t 序号) {
  return 查找(列表, &列表类型::value_type::序号, 序号);
}

/// Copies of the records that meet the condition, in order.
template <class 记录类型, class 条件类型>
std::vector<记录类型> 筛选(const std::vector<记录类型>& 列表, 条件类型 条件) {
  std::vector<记录类型> 所选;
  std::copy_if(列表.begin(), 列表.end(), std::back_inserter(所选), 条件);
  return 所选;
}

/// One field of a record: 0, false or the empty text when the record or the field is null.
template <class 记录类型, class 字段类型>
engine::Plain<字段类型> 读取(const 记录类型* 记录, 字段类型 记录类型::*字段) {
  if (记录 && 字段) return 记录->*字段;
  return {};
}

template <class 记录类型, class 字段类型>
engine::Plain<字段类型> 读取(const std::vector<记录类型>& 列表, int32_t 序号, 字段类型 记录类型::*字段) {
  return 读取(查找(列表, 序号), 字段);
}

/// Does nothing when the record or the field is null.
template <class 记录类型, class 字段类型>
void 写入(记录类型* 记录, 字段类型 记录类型::*字段, const engine::Plain<字段类型>& 数值) {
  if (记录 && 字段) 记录->*字段 = 数值;
}

template <class 记录类型, class 字段类型>
void 写入(std::vector<记录类型>& 列表, int32_t 序号, 字段类型 记录类型::*字段, const engine::Plain<字段类型>& 数值) {
  写入(查找(列表, 序号), 字段, 数值);
}

/// Removes a record that `查找` found; false when it found none.
template <class 记录类型>
bool 移除(std::vector<记录类型>& 列表, const 记录类型* 记录) {
  if (记录) 列表.erase(列表.begin() + (记录 - 列表.data()));
  return 记录 != nullptr;
}
