/*
 * Shows the warehouse, sells from it by hand and raises its level. Each action has two halves: the
 * button method checks the input and asks, and the matching logic method, run on confirmation,
 * reads the widgets and the stock again before it changes anything. Both ways of selling end in
 * the same closing step, which books the sale and redraws the panel.
 */
#include "Scripts/Managers/ShangYeManager.h"

#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShangYeManager/Trade.h"

namespace {

constexpr int32_t 货仓每级费用 = 1000;

// Priced by the level being left: going from 3 to 4 costs 3000.
int32_t 货仓升级费用() { return 商业().获取商业货仓等级() * 货仓每级费用; }

std::string_view 货物名称(int32_t 类型) { return ShangYeData::获取作坊类型生产物品名称(类型); }

std::string 储备内容(int32_t 类型) {
  return formatted("{}\r\n<color=black>{}</color>", 货物名称(类型), 商业().获取商业货仓货物(类型));
}

std::string 市价内容(int32_t 类型) {
  return formatted("{}\r\n<color=black>{}</color>铢/单位", 货物名称(类型), ShangYeData::获取商业货物价格(类型));
}

}  // namespace

void ShangYeManager::控制货物卖出界面显示() {
  // Closing redraws the business panel underneath.
  if (!切换界面(货物卖出界面)) return 刷新商业界面();
  货物卖出界面_货物数量输入框.set("");
  货物卖出界面_货物选择框.set(0);
  刷新货物卖出界面UI显示();
}

void ShangYeManager::刷新货物卖出界面UI显示() {
  const int32_t 等级 = 商业().获取商业货仓等级();
  货物卖出界面_货仓储备显示.set(逐类列出("\r\n", 储备内容));
  货物卖出界面_货物市价显示.set(逐类列出("\r\n", 市价内容));
  货物卖出界面_货仓等级显示.set("<color=black>{}</color>级", 等级);
  货物卖出界面_货仓容量显示.set("<color=black>{}</color>/<color=black>{}</color>", 商业().获取商业货仓已使用容量(),
                                ShangYeData::获取商业货仓容量上限(等级));
}

void ShangYeManager::货物卖出界面_卖出() {
  const int32_t 类型 = 货物卖出界面_货物选择框.value();
  // An empty or unreadable amount becomes 0 and is caught two lines below.
  const int64_t 数量 = 货物卖出界面_货物数量输入框.amount32().value_or(0);
  if (类型 == 0) return 提示("请选择货物类型！");
  if (数量 <= 0) return 提示("请输入货物数量！");
  确认(formatted("您确定要出售<color=black>{}</color>*<color=black>{}</color>吗？您将获得钱<color=black>{}</color>铢！",
                 货物名称(类型), 数量, 货物价值(类型, 数量)),
       [this] { 货物卖出界面_卖出逻辑(); });
}

void ShangYeManager::货物卖出界面_卖出逻辑() {
  const int32_t 类型 = 货物卖出界面_货物选择框.value();
  const int64_t 数量 = 货物卖出界面_货物数量输入框.amount32().value_or(0);
  if (!在表中(作坊类型表, 类型)) return;
  // Stock is compared here, after the question, so the question may quote a price for more than
  // the warehouse holds.
  if (商业().获取商业货仓货物(类型) < 数量) return 提示("{}数量不足！", 货物名称(类型));
  完成卖出(类型, 数量);
}

void ShangYeManager::货物卖出界面_一键卖出() {
  const int32_t 类型 = 货物卖出界面_货物选择框.value();
  const int64_t 库存 = 商业().获取商业货仓货物(类型);
  if (类型 == 0) return 提示("请选择货物类型！");
  if (库存 <= 0) return 提示("您没有此类型货物！");
  确认(formatted("您确定要卖出所有<color=black>{}</color>吗？您将获得钱<color=black>{}</color>铢！", 货物名称(类型),
                 货物价值(类型, 库存)),
       [this] { 货物卖出界面_一键卖出逻辑(); });
}

void ShangYeManager::货物卖出界面_一键卖出逻辑() {
  const int32_t 类型 = 货物卖出界面_货物选择框.value();
  // Takes the stock as it is at confirmation, so the amount always matches what is there.
  完成卖出(类型, 商业().获取商业货仓货物(类型));
}

void ShangYeManager::完成卖出(int32_t 类型, int64_t 数量) {
  卖出库存(类型, 数量);
  提示("卖出完成！");
  刷新货物卖出界面UI显示();
}

void ShangYeManager::货物卖出界面_升级() {
  const int32_t 等级 = 商业().获取商业货仓等级();
  if (等级 >= ShangYeData::货仓最高等级) return 提示("货仓等级已达到最高！");
  // The check above keeps the next level, whose capacity is quoted here, within the highest one.
  确认(formatted("您确定要花费钱<color=black>{}</color>铢升级货仓吗？升级后货仓容量上限将变为<color=black>{}</color>！",
                 货仓升级费用(), ShangYeData::获取商业货仓容量上限(等级 + 1)),
       [this] { 货物卖出界面_升级逻辑(); });
}

void ShangYeManager::货物卖出界面_升级逻辑() {
  // Must come before the level is raised, since the price is worked out from the current level.
  if (!支付(货仓升级费用())) return;
  商业().设置商业货仓等级(商业().获取商业货仓等级() + 1);
  刷新货物卖出界面UI显示();
  提示("升级完成！");
}
