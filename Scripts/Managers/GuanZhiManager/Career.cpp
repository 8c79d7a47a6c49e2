/*
 * Runs the player's career in office as the turns pass. Each month brings affairs, handling them
 * earns performance points, and these rules reward a cleared desk and punish a backlog with lost
 * salary or dismissal. Office number 0 means no office, and the monthly rules do nothing then. The
 * rules share the pending count, so their order within a turn matters.
 */
#include "Scripts/Managers/GuanZhiManager.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/Panel.h"

bool GuanZhiManager::在任() { return 玩家().获取玩家官职序号() != 0; }

// Checks no conditions itself; the caller must have asked 官职可晋升 first.
void GuanZhiManager::升任() {
  玩家().设置玩家官职序号(玩家().获取玩家官职序号() + 1);
  const std::string_view 名称 = PlayerData::返回官职名称(玩家().获取玩家官职序号());
  日志("官职通知：您的官职晋升至<color=black>{}</color>！", 名称);
  玩家().新增玩家日志(formatted("您的官职晋升至<color=black>{}</color>！", 名称));
}

int32_t GuanZhiManager::处理事务(int32_t 件数) {
  const int32_t 政绩值 = 件数 * PlayerData::获取官职处理事务政绩值(玩家().获取玩家官职序号());
  // 件数 must not exceed the pending affairs, or the count would go below 0.
  玩家().设置官职待处理事务(玩家().获取官职待处理事务() - 件数);
  玩家().设置玩家政绩值(玩家().获取玩家政绩值() + 政绩值);
  return 政绩值;
}

// Resets office, affairs and performance and bars a new appointment. Merit points and the player's
// identity are not touched here.
void GuanZhiManager::离任() {
  玩家().设置玩家官职序号(0);
  玩家().设置官职待处理事务(0);
  玩家().设置玩家政绩值(0);
  玩家().设置官职可否任职状态(false);
}

// Runs before the month's affairs are issued, so it judges what is left of last month's.
void GuanZhiManager::官职功勋值增长逻辑() {
  if (!在任() || !日期().是月初()) return;
  if (玩家().获取官职待处理事务() > 0) return 日志("官职通知：您的官职事务存在积压，本月未能获得功勋值！");
  const int32_t 功勋值 = PlayerData::获取官职每月功勋值(玩家().获取玩家官职序号());
  玩家().设置玩家功勋值(玩家().获取玩家功勋值() + 功勋值);
  日志("官职通知：您的官职事务无积压，功勋值+<color=black>{}</color>！", 功勋值);
}

void GuanZhiManager::官职事务发放逻辑() {
  if (!在任() || !日期().是月初()) return;
  const bool 繁忙 = 随机数(1, 3) == 1;
  // A quiet month brings one affair. A busy one adds a second draw to it, so a draw of 2 gives 3
  // affairs.
  const int32_t 件数 = 繁忙 ? 1 + 随机数(1, 3) : 1;
  玩家().设置官职待处理事务(玩家().获取官职待处理事务() + 件数);
  日志("官职通知：您有<color=black>{}</color>件新事务需处理！", 件数);
}

void GuanZhiManager::官职事务自动处理逻辑() {
  const int32_t 件数 = 玩家().获取官职待处理事务();
  if (!玩家().获取官职自动处理状态() || !在任() || 件数 <= 0) return;
  // Clears the whole backlog at once, with points at the rate of the present office, as the
  // promotion comes after. One call promotes by one office at most.
  const int32_t 政绩值 = 处理事务(件数);
  if (玩家().获取官职自动处理通知状态())
    日志("官职通知：自动处理<color=black>{}</color>件事务，政绩值+<color=black>{}</color>！", 件数, 政绩值);
  if (玩家().官职可晋升()) 升任();
}

void GuanZhiManager::官职俸禄发放逻辑() {
  if (!在任() || !日期().是月初()) return;
  // Exactly 6 pending affairs still earn the salary; 7 lose it.
  if (玩家().获取官职待处理事务() > 容许积压数)
    return 日志("官职界面：事务积压超过<color=black>{}</color>件，本月月俸已被处罚！", 容许积压数);
  玩家().增加玩家钱财(PlayerData::获取官职俸禄(玩家().获取玩家官职序号()), 收支序号::系统收入);
}

void GuanZhiManager::官职界面积压惩罚逻辑() {
  // 19 pending affairs keep the office, 20 end it.
  if (!在任() || 玩家().获取官职待处理事务() < 罢免积压数) return;
  离任();
  日志("官职界面：事务积压达到<color=black>{}</color>件，您被罢免了！", 罢免积压数);
}

void GuanZhiManager::官职最高等级记录逻辑() {
  const int32_t 序号 = 玩家().获取玩家官职序号();
  // The record only ever rises. It has to be taken before 离任 sets the office to 0, or a promotion
  // from the same turn would be missed.
  if (序号 > 玩家().获取玩家本代最高官职序号()) 玩家().设置玩家本代最高官职序号(序号);
}

// Only retirement takes the title away: a player who resigns or is dismissed may go on calling himself an official.
void GuanZhiManager::官职年龄卸任逻辑() {
  if (!在任() || 玩家().获取玩家年龄() < 卸任年龄) return;
  离任();
  玩家().设置玩家身份序号(身份序号::百姓);
  日志("官职界面：您的年龄达到<color=black>{}</color>岁，现已卸任官职！", 卸任年龄);
  玩家().新增玩家日志(formatted("您的年龄达到<color=black>{}</color>岁，卸任了官职！", 卸任年龄));
}
