/*
 * Does the arithmetic and the bookkeeping of trade for both the manual buttons and the turn rules.
 * Nothing here checks money or stock, so callers do that first.
 */
#include "Scripts/Managers/ShangYeManager/Trade.h"

#include "Scripts/Datas/PlayerData.h"

原料缺口::原料缺口() {
  for (const 商业属性& 作坊 : 商业().商业列表) {
    const int32_t 所缺 = ShangYeData::原料上限 - 作坊.原料;
    // Kinds count from 1, slots from 0: a workshop of kind 3 adds to slot 2.
    各类_.at(static_cast<size_t>(作坊.类型序号 - 1)) += 所缺;
    // Widened before multiplying, so that a large bill doesn't overflow 32 bits.
    费用_ += int64_t{所缺} * ShangYeData::获取商业原料价格(作坊.类型序号);
  }
}

std::string 原料缺口::明细() const {
  return 逐类列出("、", [this](int32_t 类型) {
    return formatted("{}<color=black>{}</color>%", ShangYeData::获取作坊类型名称(类型), 查表(各类_, 类型));
  });
}

void 补满全部原料() {
  for (商业属性& 作坊 : 商业().商业列表) 作坊.原料 = ShangYeData::原料上限;
}

int64_t 货物价值(int32_t 类型, int64_t 数量) { return 数量 * ShangYeData::获取商业货物价格(类型); }

int64_t 卖出库存(int32_t 类型, int64_t 数量) {
  const int64_t 收入 = 货物价值(类型, 数量);
  商业().设置商业货仓货物(类型, 商业().获取商业货仓货物(类型) - 数量);
  玩家().增加玩家钱财(收入, 收支序号::商业收入);
  return 收入;
}

std::string 逐类列出(std::string_view 分隔, const std::function<std::string(int32_t)>& 内容) {
  // The first kind stands outside the loop so that separators fall only between entries.
  std::string 全文 = 内容(1);
  for (int32_t 类型 = 2; 在表中(作坊类型表, 类型); ++类型) 全文.append(分隔).append(内容(类型));
  return 全文;
}
