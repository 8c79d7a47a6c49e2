/*
 * Runs the details panel of one workshop: upgrading, starting and stopping, refilling, renaming
 * and selling it. Opening the panel stores the tapped row's number in `预操作商业号`, and the other
 * methods work on that number. A button checks what it can and asks through `确认作坊操作`; on yes, the
 * matching logic method pays where there is a price, changes the store and reports. The rename and
 * refill windows lie over this panel and redraw it when they close.
 */
#include "Scripts/Managers/ShangYeManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShangYeData.h"
#include "Scripts/Managers/Panel.h"

namespace {

int64_t 升级费用(int32_t 序号) {
  return ShangYeData::获取商业作坊升级费用(商业().获取商业类型序号(序号), 商业().获取商业等级(序号));
}

int32_t 所缺原料(int32_t 序号) { return ShangYeData::原料上限 - 商业().获取商业原料(序号); }

int64_t 原料费用(int32_t 序号, int64_t 数量) {
  // The price is per percent of stock, so 60% at a unit price of 5 costs 300.
  return 数量 * ShangYeData::获取商业原料价格(商业().获取商业类型序号(序号));
}

std::string 补充原料问题(int32_t 序号, int64_t 数量) {
  return formatted("您确定要花费钱<color=black>{}</color>铢补充<color=black>{}</color>%的原料吗？",
                   原料费用(序号, 数量), 数量);
}

/// False when the player can't pay. The amount is at most what the workshop lacks.
bool 购买原料(int32_t 序号, int64_t 数量) {
  // Payment comes first, so a refusal leaves the stock untouched.
  if (!支付(原料费用(序号, 数量))) return false;
  商业().设置商业原料(序号, 商业().获取商业原料(序号) + static_cast<int32_t>(数量));
  return true;
}

}  // namespace

void ShangYeManager::控制商业详情界面显示() {
  // Closing refreshes the workshop list, since its rows may have changed while the details were
  // open.
  if (!切换界面(商业详情界面)) return 刷新商业界面();
  预操作商业号 = 所选序号();
  刷新商业详情界面UI显示();
}

void ShangYeManager::刷新商业详情界面UI显示() {
  const int32_t 类型 = 商业().获取商业类型序号(预操作商业号);
  const int32_t 等级 = 商业().获取商业等级(预操作商业号);
  商业详情界面_作坊序号显示.set("序号\r\n{}", 预操作商业号);
  商业详情界面_作坊名称显示.set(商业().获取商业名称(预操作商业号));
  商业详情界面_作坊状态显示.set(ShangYeData::返回商业状态名称(商业().获取商业状态(预操作商业号)));
  商业详情界面_作坊等级显示.set(等级);
  商业详情界面_作坊原料显示.set("{}%", 商业().获取商业原料(预操作商业号));
  商业详情界面_作坊生产效率显示.set("{}*{}/旬", ShangYeData::获取作坊类型生产物品名称(类型),
                                    ShangYeData::获取商业作坊生产效率(等级));
  商业详情界面_作坊类型显示.set(ShangYeData::返回商业类型名称(类型));
}

bool ShangYeManager::作坊尚在() const {
  if (商业().获取商业是否存在(预操作商业号)) return true;
  提示("作坊不存在！");
  return false;
}

void ShangYeManager::确认作坊操作(std::string_view 问题, void (ShangYeManager::*逻辑)()) {
  // Existence is tested on yes, not when the question is asked, because the workshop may be gone
  // by then.
  确认(问题, [this, 逻辑] {
    if (作坊尚在()) (this->*逻辑)();
  });
}

void ShangYeManager::商业详情界面_作坊升级() {
  if (商业().获取商业等级(预操作商业号) >= ShangYeData::作坊最高等级) return 提示("作坊等级已达到上限！");
  确认作坊操作(formatted("您确定要花费<color=black>{}</color>铢升级作坊吗？下一级生产效率将+<color=black>1</color>！",
                         升级费用(预操作商业号)),
               &ShangYeManager::商业详情界面_作坊升级逻辑);
}

void ShangYeManager::商业详情界面_作坊升级逻辑() {
  // The price depends on the current level, so it must be taken before the level is raised.
  if (!支付(升级费用(预操作商业号))) return;
  商业().设置商业等级(预操作商业号, 商业().获取商业等级(预操作商业号) + 1);
  提示("升级完成！");
  刷新商业详情界面UI显示();
}

void ShangYeManager::商业详情界面_控制状态() {
  确认作坊操作(商业().获取商业状态(预操作商业号) ? "您确定要停止作坊吗？" : "您确定要开启作坊吗？",
               &ShangYeManager::商业详情界面_控制状态逻辑);
}

void ShangYeManager::商业详情界面_控制状态逻辑() {
  const bool 开启 = !商业().获取商业状态(预操作商业号);
  商业().设置商业状态(预操作商业号, 开启);
  提示(开启 ? "作坊已开启！" : "作坊已停止！");
  刷新商业详情界面UI显示();
}

void ShangYeManager::商业详情界面_一键补充原料() {
  const int32_t 所缺 = 所缺原料(预操作商业号);
  if (所缺 <= 0) return 提示("原料已满，无需补充！");
  确认作坊操作(补充原料问题(预操作商业号, 所缺), &ShangYeManager::商业详情界面_一键补充原料逻辑);
}

void ShangYeManager::商业详情界面_一键补充原料逻辑() {
  if (!购买原料(预操作商业号, 所缺原料(预操作商业号))) return;
  提示("原料补充完成！");
  刷新商业详情界面UI显示();
}

void ShangYeManager::商业详情界面_出售作坊() {
  const int32_t 类型 = 商业().获取商业类型序号(预操作商业号);
  // A type outside the table has no name or price to quote, so no question is asked.
  if (!在表中(作坊类型表, 类型)) return;
  确认作坊操作(formatted("您确定要出售<color=black>{}</color>吗？您将获得钱<color=black>{}</color>铢！",
                         ShangYeData::获取作坊类型名称(类型), ShangYeData::获取作坊类型出售价格(类型)),
               &ShangYeManager::商业详情界面_出售作坊逻辑);
}

// The refund is no commerce income, so it is not taxed.
void ShangYeManager::商业详情界面_出售作坊逻辑() {
  // The refund is looked up through the workshop's type, so it must be paid before the record is
  // deleted.
  玩家().增加玩家钱财(ShangYeData::获取作坊类型出售价格(商业().获取商业类型序号(预操作商业号)), 收支序号::系统收入);
  商业().删除商业(预操作商业号);
  提示("出售完成！");
  // This is a toggle: with the panel open it closes it, and the list is then refreshed without the
  // sold workshop.
  控制商业详情界面显示();
}

void ShangYeManager::控制商业作坊更名界面显示() {
  if (切换界面(商业作坊更名界面)) return 商业作坊更名界面_名称输入框.set("");
  刷新商业详情界面UI显示();
}

void ShangYeManager::商业作坊更名界面_更名() {
  if (商业作坊更名界面_名称输入框.isEmpty()) return 提示("请输入作坊名称！");
  确认作坊操作(formatted("您确定要花费钱<color=black>{}</color>铢将作坊名称更改为<color=black>{}</color>吗？", 更名费用,
                         商业作坊更名界面_名称输入框.text()),
               &ShangYeManager::商业作坊更名界面_更名逻辑);
}

void ShangYeManager::商业作坊更名界面_更名逻辑() {
  // The word check stands first, so a refused name costs nothing.
  if (通过敏感词检测(商业作坊更名界面_名称输入框.text()) && 支付(更名费用)) 完成更名();
}

void ShangYeManager::商业作坊更名界面_免费更名() {
  if (商业作坊更名界面_名称输入框.isEmpty()) return 提示("请输入作坊名称！");
  确认作坊操作(
      formatted("您确定要观看广告将作坊名称更改为<color=black>{}</color>吗？", 商业作坊更名界面_名称输入框.text()),
      &ShangYeManager::商业作坊更名界面_免费更名逻辑);
}

void ShangYeManager::商业作坊更名界面_免费更名逻辑() {
  // Only requests the reward here; the renaming itself happens in `免费更名完成`.
  if (通过敏感词检测(商业作坊更名界面_名称输入框.text())) RewardManager::Instance->SetID(奖励序号::作坊更名);
}

void ShangYeManager::免费更名完成() {
  // This arrives outside `确认作坊操作`, so it has to make the existence test itself.
  if (作坊尚在()) 完成更名();
}

void ShangYeManager::完成更名() {
  商业().设置商业名称(预操作商业号, 商业作坊更名界面_名称输入框.text());
  提示("更名完成！");
  控制商业作坊更名界面显示();
}

void ShangYeManager::控制商业作坊原料补充界面显示() {
  if (切换界面(商业作坊原料补充界面)) return 商业作坊原料补充界面_原料输入框.set("");
  刷新商业详情界面UI显示();
}

void ShangYeManager::商业作坊原料补充界面_补充原料() {
  const int32_t 所缺 = 所缺原料(预操作商业号);
  // A field that yields no amount counts as 0 and is refused below.
  const int64_t 数量 = 商业作坊原料补充界面_原料输入框.amount32().value_or(0);
  if (所缺 <= 0) return 提示("原料已满，无需补充！");
  if (数量 <= 0) return 提示("请输入原料数！");
  // With a limit of 100 and a stock of 70, 30 is accepted and 31 refused.
  if (数量 > 所缺) return 提示("原料最高为100%");
  确认作坊操作(补充原料问题(预操作商业号, 数量), &ShangYeManager::商业作坊原料补充界面_补充原料逻辑);
}

void ShangYeManager::商业作坊原料补充界面_补充原料逻辑() {
  // The window stays open after a refill; the details behind it catch up when it is closed.
  if (购买原料(预操作商业号, 商业作坊原料补充界面_原料输入框.amount32().value_or(0))) 提示("补充原料完成！");
}
