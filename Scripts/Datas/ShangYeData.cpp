/*
 * Checks and creates workshops, and derives warehouse use and prices from 作坊类型表. A new workshop
 * takes its number from the player store, whose counters must therefore be set up first.
 */
#include "Scripts/Datas/ShangYeData.h"

#include "Scripts/Datas/PlayerData.h"

bool 商业属性::有效() const {
  return 介于(等级, 1, ShangYeData::作坊最高等级) && 在表中(作坊类型表, 类型序号) &&
         介于(原料, 0, ShangYeData::原料上限);
}

bool 商业货仓属性::有效() const {
  return 存量有效(布匹) && 存量有效(酒) && 存量有效(陶器) && 存量有效(漆器) &&
         介于(货仓等级, 1, ShangYeData::货仓最高等级);
}

void ShangYeData::初始化数据() {
  商业列表.clear();
  商业货仓数据 = {商业货仓属性{}};
}

void ShangYeData::新增商业(const std::string& 名称, int32_t 等级, int32_t 类型序号, int32_t 原料, bool 状态) {
  商业列表.push_back({.序号 = 玩家().获取商业序号基数(),
                      .名称 = 名称,
                      .等级 = 等级,
                      .类型序号 = 类型序号,
                      .原料 = 原料,
                      .状态 = 状态});
}

int64_t ShangYeData::获取商业货仓已使用容量() const {
  const 商业货仓属性& 货仓 = 商业货仓数据.front();
  return 货仓.布匹 + 货仓.酒 + 货仓.陶器 + 货仓.漆器;
}

// 0 is the setting for selling every kind, hence the fallback.
std::string_view ShangYeData::获取自动卖出货物类型名称(int32_t 类型) {
  return 在表中(作坊类型表, 类型) ? 获取作坊类型生产物品名称(类型) : "全部";
}

// One fifth of the opening cost per current level: a 织布坊 at level 3 costs 10000 * 0.2 * 3 = 6000.
int64_t ShangYeData::获取商业作坊升级费用(int32_t 类型, int32_t 等级) {
  return static_cast<int64_t>(获取作坊类型开设费用(类型) * 0.2 * 等级);
}
