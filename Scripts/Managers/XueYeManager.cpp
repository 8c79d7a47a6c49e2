/*
 * Lets the player study attribute types, by hand or automatically. A study costs 200, adds one
 * step of progress and uses up the quarter's chance; once progress is full, an advance costs
 * 1,000, clears it, raises the 阶级 and adds attribute points. By hand, a click stores the type,
 * checks it and asks, and the confirmed step then pays. The automatic rule picks a type each turn
 * and uses the same 研习 and 进阶, neither of which checks the money itself.
 */
#include "Scripts/Managers/XueYeManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 研习费用 = 200;
constexpr int32_t 进阶费用 = 1000;
constexpr int32_t 每季月数 = 3;

std::string_view 类型名称(int32_t 类型) { return 查表(属性名称表, 类型); }

bool 已满阶(int32_t 类型) { return 学业().获取阶级(类型) >= XueYeData::最高阶级; }

bool 已精通(int32_t 类型) { return 学业().获取研习进度(类型) >= XueYeData::最高研习进度; }

// Callers must already have checked the money, the 阶级 and the progress. Clearing the state at the
// end is what limits study to once a quarter.
void 研习(int32_t 类型) {
  玩家().扣除玩家钱财(研习费用);
  学业().设置研习进度(类型, 学业().获取研习进度(类型) + 1);
  学业().设置可研习状态(false);
}

/// Returns the points gained. The quarter's practice stays open.
int32_t 进阶(int32_t 类型) {
  玩家().扣除玩家钱财(进阶费用);
  学业().设置研习进度(类型, 0);
  学业().设置阶级(类型, 学业().获取阶级(类型) + 1);
  const int32_t 点数 = 随机数(2, 6);
  玩家().设置玩家属性点数(类型, 玩家().获取玩家属性点数(类型) + 点数);
  return 点数;
}

void 自动研习(int32_t 类型) {
  研习(类型);
  if (玩家().获取学业自动研习通知状态()) 日志("学业通知：<color=black>{}</color>自动研习完成！", 类型名称(类型));
}

void 自动进阶(int32_t 类型) {
  // The automatic rule has only made sure of the 200 for a study, so the higher price needs its
  // own test: with 500 in hand, that check passes and this one fails.
  if (玩家().获取玩家钱财() < 进阶费用) return 日志("学业通知：您的钱不足{}铢，无法自动进阶！", 进阶费用);
  const int32_t 点数 = 进阶(类型);
  if (玩家().获取学业自动研习通知状态())
    日志("学业通知：<color=black>{0}</color>自动进阶完成！{0}+{1}", 类型名称(类型), 点数);
}

}  // namespace

void XueYeManager::控制学业界面显示() {
  if (切换界面(学业界面)) return 刷新学业界面UI显示();
  刷新红点();
}

void XueYeManager::刷新学业界面UI显示() {
  学业界面_状态提醒显示.set(学业().获取可研习状态() ? "当前可进行研习" : "当前不可进行研习");
  for (size_t i = 0; i < 属性名称表.size(); ++i) {
    // Types count from 1 and the widget arrays from 0, so i = 0 shows type 1.
    const int32_t 类型 = static_cast<int32_t>(i) + 1;
    const int32_t 进度 = 学业().获取研习进度(类型);
    学业界面_进度条显示[i].set(static_cast<float>(进度));
    学业界面_阶级显示[i].set("【{}】<color=black>{}</color>阶", 类型名称(类型),
                             XueYeData::返回阶级内容显示(学业().获取阶级(类型)));
    学业界面_进度显示[i].set(XueYeData::返回研习进度内容显示(进度));
  }
}

void XueYeManager::学业界面_研习(int32_t 类型序号) {
  // The confirmation carries no type, so the confirmed step reads it from here.
  预操作学业进阶序号 = 类型序号;
  if (!学业().获取可研习状态()) return 提示("每季度仅可研习一次！");
  if (已满阶(类型序号)) return 提示("已满阶！");
  if (已精通(类型序号)) return 提示("研习进度已达到精通，当前可进阶！");
  确认(
      formatted("您确定要花费钱<color=black>{}</color>铢研习<color=black>{}</color>吗？", 研习费用, 类型名称(类型序号)),
      [this] { 学业界面_研习逻辑(); });
}

void XueYeManager::学业界面_研习逻辑() {
  // Tested after the player has agreed, so the money in hand at the moment of payment decides.
  if (玩家().获取玩家钱财() < 研习费用) return 提示("您的钱不足{}铢！", 研习费用);
  研习(预操作学业进阶序号);
  提示("研习完成！钱-{}铢", 研习费用);
  刷新学业界面UI显示();
}

void XueYeManager::学业界面_进阶(int32_t 类型序号) {
  预操作学业进阶序号 = 类型序号;
  if (已满阶(类型序号)) return 提示("已满阶！");
  // Unlike a study, an advance doesn't ask for 可研习状态, so both can fall in the same quarter.
  if (!已精通(类型序号)) return 提示("研习进度需达到精通！");
  确认(formatted(
           "您确定要花费钱<color=black>{}</color>铢进阶<color=black>{}</color>吗？进阶后将提升部分属性并重置研习进度。",
           进阶费用, 类型名称(类型序号)),
       [this] { 学业界面_进阶逻辑(); });
}

void XueYeManager::学业界面_进阶逻辑() {
  if (玩家().获取玩家钱财() < 进阶费用) return 提示("您的钱不足{}铢！", 进阶费用);
  const int32_t 点数 = 进阶(预操作学业进阶序号);
  提示("进阶完成！{}+{}", 类型名称(预操作学业进阶序号), 点数);
  刷新学业界面UI显示();
}

void XueYeManager::学业界面_帮助() {
  说明(
      "学业介绍",
      "每年3、6、9、12月的上旬会刷新可研习状态，一年有4次研习机会，每次研习花费钱200铢，研习进度足够时可进行进阶，每次进阶花费钱1000铢，进阶可提高对应属性，进阶后将重置研习进度。");
}

void XueYeManager::控制学业自动研习界面显示() {
  if (切换界面(学业自动研习界面)) 刷新学业自动研习界面UI显示();
}

void XueYeManager::刷新学业自动研习界面UI显示() {
  const int32_t 类型 = 玩家().获取学业自动研习学业类型序号();
  学业自动研习界面_学业类型选择框.set(类型);
  学业自动研习界面_研习类型内容显示.set("当前类型:<color=black>{}</color>", XueYeData::返回自动研习学业类型名称(类型));
  学业自动研习开关.显示();
}

void XueYeManager::学业自动研习界面_更改类型() {
  玩家().设置学业自动研习学业类型序号(学业自动研习界面_学业类型选择框.value());
  提示("更改类型完成！");
  刷新学业自动研习界面UI显示();
}

void XueYeManager::学业自动研习界面_控制自动研习状态() { 学业自动研习开关.切换状态(); }

void XueYeManager::学业自动研习界面_控制日志通知状态() { 学业自动研习开关.切换通知(); }

void XueYeManager::获取自动研习权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动研习); }

void XueYeManager::学业研习状态重置逻辑() {
  // Months 3, 6, 9 and 12 pass, as 6 % 3 == 0. The state is a plain yes or no, so an unused chance
  // doesn't add up with the next one.
  if (日期().是月初() && 日期().获取日期月() % 每季月数 == 0) 学业().设置可研习状态(true);
}

void XueYeManager::学业自动研习逻辑() {
  // After an automatic study the chance is gone, and the rule rests until the next quarter opens.
  if (!玩家().获取学业自动研习状态() || !学业().获取可研习状态()) return;
  const std::vector<int32_t> 可选类型 = 学业().获取可自动研习学业类型列表();
  // Nothing left to choose from ends the rule even where a fixed type is set.
  if (可选类型.empty()) return;
  const int32_t 随机类型 = 可选类型[随机位置(可选类型.size())];
  if (玩家().获取玩家钱财() < 研习费用) return 日志("学业通知：您的钱不足，无法自动研习！");

  const int32_t 所选类型 = 玩家().获取学业自动研习学业类型序号();
  // 0 stands for no fixed type and lets the drawn one through; any other value overrides the draw.
  const int32_t 类型 = 所选类型 != 0 ? 所选类型 : 随机类型;
  // Needed for a fixed type, which doesn't come from the list of choices and may have reached the
  // top.
  if (已满阶(类型)) return 日志("学业通知：<color=black>{}</color>已满阶，无需自动研习！", 类型名称(类型));
  // An advance leaves the chance open, so the type can be studied automatically on the next turn.
  已精通(类型) ? 自动进阶(类型) : 自动研习(类型);
}
