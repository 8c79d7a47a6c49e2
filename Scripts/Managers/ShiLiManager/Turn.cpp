/*
 * Applies the turn's rules to the player's faction and its officials, and finally ends factions
 * that can't go on. Governors' work and grain upkeep fall due every turn, soldiers' pay at the
 * start of a month, and the palace allowance, salaries, ageing and taxes at the start of a year.
 * The rules meet in shared figures: popular support is moved by governors, money and grain by
 * taxes and upkeep, and stability by the tax level and unpaid upkeep. 势力灭亡检测逻辑 then reads the
 * stability that results.
 */
#include "Scripts/Managers/ShiLiManager.h"

#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/PlayerManager.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

constexpr int64_t 皇室用度 = 100'000;
constexpr int64_t 太守俸禄 = 2200;
constexpr int32_t 告老年龄 = 70;
constexpr int32_t 称职治理能力 = 40;
constexpr int32_t 兴业所需能力 = 60;
constexpr int32_t 欠饷安定值 = 10;

bool 是在位年初() { return 日期().是年初() && 玩家().获取玩家统治者状态(); }

// Only the player's own faction collects and pays: the others never act.
bool 本势力在运转() { return 玩家().获取玩家统治者状态() && 势力().获取势力状态(本势力()); }

// The bar comes first, then the draw: an ability of 55 never succeeds where 60 is required, while
// 80 succeeds if the draw is 80 or less.
bool 施政见效(int32_t 能力, int32_t 所需能力) { return 能力 >= 所需能力 && 随机数(0, 101) <= 能力; }

void 太守施政(const 势力官员属性& 太守, 地方属性& 此地) {
  if (日期().是月初()) {
    if (施政见效(太守.农业能力, 兴业所需能力)) ++此地.农业值;
    if (施政见效(太守.商业能力, 兴业所需能力)) ++此地.商业值;
  }
  // Support is tried every turn, unlike farming and trade. An ability of 40 or more can only gain
  // here; one below 40 always fails this line and loses a point in the next step.
  if (施政见效(太守.治理能力, 称职治理能力)) ++此地.民心值;
  if (太守.治理能力 < 称职治理能力) {
    --此地.民心值;
    日志("地方通知：<color=black>{}</color>太守治理能力较低，民心值-1！", 地方全名(此地));
  }
}

bool 已到告老之年(const 势力官员属性& 官员) { return 官员.年龄 >= 告老年龄; }

/// What stands before his name. A rank is named only along with a post.
std::string 头衔(const 势力官员属性& 官员) {
  if (官员.官职所在地 == 0) return "";
  const std::string 官职 = formatted("<color=black>{}</color>太守", 地方().获取地方全名(官员.官职所在地));
  return 官员.爵位序号 == 0 ? 官职 : formatted("{}、{}", PlayerData::返回爵位名称(官员.爵位序号), 官职);
}

}  // namespace

void ShiLiManager::势力传承年数增长逻辑() {
  if (是在位年初()) 玩家().设置玩家势力传承年数(玩家().获取玩家势力传承年数() + 1);
}

void ShiLiManager::皇室供给发放逻辑() {
  if (!是在位年初()) return;
  玩家().增加玩家钱财(皇室用度, 收支序号::系统收入);
  日志("势力通知：皇室用度已发放，钱+<color=black>{}</color>铢！", 皇室用度);
}

void ShiLiManager::势力官员数值影响逻辑() {
  if (!玩家().获取玩家统治者状态()) return;
  // Built once before the loop. It points into the officials' list, which the loop leaves alone,
  // as it changes only places.
  const 太守名册 名册;
  for (地方属性* 此地 : 本势力郡国()) {
    if (const 势力官员属性* 太守 = 名册.太守(*此地)) {
      太守施政(*太守, *此地);
    } else {
      此地->民心值 -= 2;
      日志("地方通知：<color=black>{}</color>当前没有太守，民心值-2！(请尽快任命太守)", 地方全名(*此地));
    }
  }
  // The steps above apply no limits themselves, so the check is called once after all places are
  // done.
  PlayerManager::Instance->游戏数值上限检测逻辑();
}

void ShiLiManager::势力官员年龄增长及卸任检测逻辑() {
  if (!是在位年初()) return;
  for (势力官员属性& 官员 : 势力().势力官员列表) {
    ++官员.年龄;
    if (已到告老之年(官员)) 日志("势力通知：{}<color=black>{}</color>现已告老还乡！", 头衔(官员), 官员.姓名);
  }
  // Removal waits until the loop has ended: erasing inside it would upset the iteration, and the
  // message still needs the name and post. An official who turns from 69 to 70 leaves in this same
  // call.
  std::erase_if(势力().势力官员列表, 已到告老之年);
}

// Paid once a year in spite of its name, and even into debt.
void ShiLiManager::势力官员月俸发放逻辑() {
  if (!是在位年初()) return;
  int64_t 俸禄 = 0;
  for (const 势力官员属性& 官员 : 势力().势力官员列表) {
    // Only those with a post are paid: three governors cost 6,600.
    if (官员.官职所在地 != 0) 俸禄 += 太守俸禄;
  }
  势力().扣除势力钱财(本势力(), 俸禄);
}

void ShiLiManager::势力钱粮征收逻辑() {
  if (!日期().是年初() || !本势力在运转()) return;
  const int64_t 欠钱 = 势力().获取势力赋税未征收钱财收入(本势力());
  const int64_t 欠粮 = 势力().获取势力赋税未征收粮食收入(本势力());
  // The uncollected part is taken off the assessed sum: 50,000 assessed with 8,000 uncollected
  // brings in 42,000.
  const int64_t 钱 = 势力().获取势力赋税钱财收入(本势力()) - 欠钱;
  const int64_t 粮 = 势力().获取势力赋税粮食收入(本势力()) - 欠粮;
  if (欠钱 > 0 || 欠粮 > 0) {
    日志("势力通知：势力赋税因地方民心值低于30点，未能征收钱<color=black>{}</color>铢，粮<color=black>{}</color>斤！",
         欠钱, 欠粮);
  }
  增加国库钱财(钱);
  增加国库粮食(粮);
  日志("势力通知：势力赋税征收完成，钱<color=black>{}</color>铢，粮<color=black>{}</color>斤！", 钱, 粮);

  const 赋税等级 等级 = 查表(赋税等级表, 势力().获取势力赋税等级序号(本势力()));
  if (等级.安定值变化 == 0) return;
  增加安定值(等级.安定值变化);
  日志("势力通知：当前赋税等级为<color=black>{}</color>，安定值{}<color=black>{}</color>！", 等级.名称,
       等级.安定值变化 > 0 ? '+' : '-', std::abs(等级.安定值变化));
}

// A stock that can't pay the whole upkeep pays nothing.
void ShiLiManager::势力钱粮消耗逻辑() {
  if (!本势力在运转()) return;
  // A stock of exactly the upkeep still pays. If grain and money both fall short on the first turn
  // of a month, stability drops by 10 twice.
  if (const int64_t 军粮 = 势力().获取势力兵力每旬粮消耗(本势力()); 势力().获取势力粮食(本势力()) >= 军粮) {
    增加国库粮食(-军粮);
  } else {
    增加安定值(-欠饷安定值);
    日志(
        "势力通知：因<color=black>粮食不足兵力消耗</color>，势力安定值-<color=black>{}</color>！（请尽快补充粮食或裁兵）",
        欠饷安定值);
  }

  if (!日期().是月初()) return;
  if (const int64_t 军饷 = 势力().获取势力兵力每月钱消耗(本势力()); 势力().获取势力钱财(本势力()) >= 军饷) {
    势力().扣除势力钱财(本势力(), 军饷);
  } else {
    增加安定值(-欠饷安定值);
    日志(
        "势力通知：因<color=black>钱财不足兵力消耗</color>，势力安定值-<color=black>{}</color>！（请尽快补充钱财或裁兵）",
        欠饷安定值);
  }
}

void ShiLiManager::势力灭亡检测逻辑() {
  for (势力属性& 此势力 : 势力().势力列表) {
    // Passes over factions that have already ended and those with both stability and a place left;
    // losing either one is enough. The cleared 状态 keeps the message from coming again next turn.
    if (!此势力.状态 || (此势力.安定值 > 0 && 势力().获取势力郡国数量(此势力.序号) > 0)) continue;
    此势力.状态 = false;
    日志("势力通知：<color=black>{}</color>不复存在了！", 此势力.名称);
  }
}
