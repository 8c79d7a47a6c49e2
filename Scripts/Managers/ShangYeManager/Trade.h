#pragma once

// The buying and selling that the player does by hand and the end of a turn does for him.

#include <functional>

#include "Scripts/Datas/ShangYeData.h"

/// The raw material that all workshops together lack, running or not.
class 原料缺口 {
 public:
  原料缺口();

  int64_t 费用() const { return 费用_; }
  /// Names every kind with its percent, zeros too.
  std::string 明细() const;

 private:
  std::array<int32_t, 作坊类型表.size()> 各类_{};
  int64_t 费用_ = 0;
};

void 补满全部原料();

int64_t 货物价值(int32_t 类型, int64_t 数量);

/// Takes the goods out of the warehouse and answers what they brought.
int64_t 卖出库存(int32_t 类型, int64_t 数量);

/// A text for each `商业类型序号`, joined.
std::string 逐类列出(std::string_view 分隔, const std::function<std::string(int32_t)>& 内容);
