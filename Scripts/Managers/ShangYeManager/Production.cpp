/*
 * Runs the workshops' turn rules and the panels that steer two of them. Production turns a
 * workshop's raw material into goods and passes them to the warehouse, or to a buyer when there is
 * no room. Automatic refill and automatic sale then work on that same material and stock, and each
 * stops at once unless its switch in the player record is on. The panel methods mostly hand over
 * to the shared switch objects, which show and toggle those settings.
 */
#include "Scripts/Managers/ShangYeManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShangYeManager/Trade.h"

namespace {

// Real kinds of goods count from 1, which leaves 0 free to mean no filter in the automatic sale.
constexpr int32_t 全部货物 = 0;

/// A batch is never split: if it doesn't fit, all of it is sold.
void 入仓或卖出(int32_t 类型, int32_t 产量) {
  // An exact fit still goes in: with a limit of 100 and 90 used, a batch of 10 is stored, while
  // one of 11 is sold.
  if (商业().获取商业货仓已使用容量() + 产量 <= ShangYeData::获取商业货仓容量上限(商业().获取商业货仓等级()))
    return 商业().设置商业货仓货物(类型, 商业().获取商业货仓货物(类型) + 产量);
  const int64_t 收入 = 货物价值(类型, 产量);
  玩家().增加玩家钱财(收入, 收支序号::商业收入);
  日志("商业通知：商业货仓已满，无法容纳更多货物，生产货物已自动卖出，钱+<color=black>{}</color>铢！", 收入);
}

void 生产(商业属性& 作坊) {
  // The level sets the output, the kind sets the material per unit: 10 units at 2 each need 20,
  // and with 19 left nothing is made.
  const int32_t 产量 = ShangYeData::获取商业作坊生产效率(作坊.等级);
  const int32_t 所需原料 = 产量 * ShangYeData::获取商业消耗原料数量(作坊.类型序号);
  if (作坊.原料 < 所需原料)
    return 日志("商业通知：(<color=black>{}</color>)作坊缺少原料无法生产，请补充原料！", 作坊.序号);
  作坊.原料 -= 所需原料;
  入仓或卖出(作坊.类型序号, 产量);
}

}  // namespace

void ShangYeManager::商业货物生产逻辑() {
  for (商业属性& 作坊 : 商业().商业列表) {
    if (作坊.状态) 生产(作坊);
  }
}

// Runs after production by design, so an empty workshop still misses one turn.
void ShangYeManager::商业原料自动补充逻辑() {
  if (!玩家().获取商业自动补充状态()) return;
  // Counted before the refill and not updated by it, so the notice further down can still tell
  // what was bought.
  const 原料缺口 缺口;
  const int64_t 费用 = 缺口.费用();
  if (费用 <= 0) return;
  // Refilling is all or nothing; with too little money no workshop gets a part.
  if (玩家().获取玩家钱财() < 费用)
    return 日志("商业通知：您的钱不足，无法自动补充原料，当前自动补充原料需要钱<color=black>{}</color>铢！", 费用);
  玩家().扣除玩家钱财(费用);
  补满全部原料();
  if (玩家().获取商业自动补充通知状态())
    日志("商业通知：自动补充原料完成，您花费钱<color=black>{}</color>铢补充了{}！", 费用, 缺口.明细());
}

void ShangYeManager::商业自动卖出逻辑() {
  if (!玩家().获取商业自动卖出状态()) return;
  const int32_t 所选类型 = 玩家().获取商业自动卖出货物类型序号();
  int64_t 收入 = 0;
  std::string 明细;
  for (int32_t 类型 = 1; 在表中(作坊类型表, 类型); ++类型) {
    if (所选类型 != 全部货物 && 所选类型 != 类型) continue;
    const int64_t 库存 = 商业().获取商业货仓货物(类型);
    收入 += 卖出库存(类型, 库存);
    // A chosen kind with no stock is listed too, with 0; the income check below keeps a sale of
    // nothing out of the log.
    明细 += formatted("{}*<color=black>{}</color>，", ShangYeData::获取作坊类型生产物品名称(类型), 库存);
  }
  if (收入 > 0 && 玩家().获取商业自动卖出通知状态())
    日志("商业通知：货仓货物已自动卖出，包含{}钱+<color=black>{}</color>铢！", 明细, 收入);
}

void ShangYeManager::控制商业自动补充界面显示() {
  if (切换界面(商业自动补充界面)) 刷新商业自动补充界面UI显示();
}

void ShangYeManager::刷新商业自动补充界面UI显示() { 商业自动补充开关.显示(); }

void ShangYeManager::商业自动补充界面_控制自动补充状态() { 商业自动补充开关.切换状态(); }

void ShangYeManager::商业自动补充界面_控制日志通知状态() { 商业自动补充开关.切换通知(); }

void ShangYeManager::获取自动补充权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动补充); }

void ShangYeManager::控制商业自动卖出界面显示() {
  if (切换界面(商业自动卖出界面)) 刷新商业自动卖出界面UI显示();
}

void ShangYeManager::刷新商业自动卖出界面UI显示() {
  const int32_t 类型 = 玩家().获取商业自动卖出货物类型序号();
  // The dropdown's position is the stored index itself, so its first entry has to be the one for
  // all goods.
  商业自动卖出界面_货物类型选择框.set(类型);
  商业自动卖出界面_货物类型内容显示.set("当前类型:<color=black>{}</color>",
                                        ShangYeData::获取自动卖出货物类型名称(类型));
  商业自动卖出开关.显示();
}

void ShangYeManager::商业自动卖出界面_更改类型() {
  玩家().设置商业自动卖出货物类型序号(商业自动卖出界面_货物类型选择框.value());
  提示("更改类型完成！");
  刷新商业自动卖出界面UI显示();
}

void ShangYeManager::商业自动卖出界面_控制自动卖出状态() { 商业自动卖出开关.切换状态(); }

void ShangYeManager::商业自动卖出界面_控制日志通知状态() { 商业自动卖出开关.切换通知(); }

void ShangYeManager::获取自动卖出权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动卖出); }
