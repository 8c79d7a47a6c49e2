/*
 * Moves the calendar on by one 旬 and then calls the managers' turn rules in a fixed sequence. The
 * rules receive no arguments and read the shared date, so 推进日期 has to finish before the first of
 * them runs. Era names come from a table matched by year and month, except while the player rules:
 * then the name is left to him, and only the year count is restarted.
 */
#include "Scripts/Managers/TimeManager.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/FuShuiManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/JueWeiManager.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/PlayerManager.h"
#include "Scripts/Managers/ShangYeManager.h"
#include "Scripts/Managers/SheZhiManager.h"
#include "Scripts/Managers/ShiLiManager.h"
#include "Scripts/Managers/ShiWuManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/XueYeManager.h"

namespace {

// Years before year 1 are negative. 纪年 is the count the era begins with, 1 unless a row says
// otherwise.
struct 改元 {
  int32_t 年;
  int32_t 月;
  std::string_view 年号;
  int32_t 纪年 = 1;
};

// A row takes effect only in its exact year and month, so no two rows may share both. The second
// "建平" resumes an earlier era and therefore starts at 2.
constexpr auto 改元表 = std::to_array<改元>({
    {-122, 1, "元狩"},   {-116, 1, "元鼎"},  {-110, 1, "元封"}, {-104, 1, "太初"}, {-100, 1, "天汉"}, {-96, 1, "太始"},
    {-92, 1, "征和"},    {-88, 1, "后元"},   {-86, 1, "始元"},  {-80, 8, "元凤"},  {-74, 1, "元平"},  {-73, 1, "本始"},
    {-69, 1, "地节"},    {-65, 1, "元康"},   {-61, 1, "神爵"},  {-57, 1, "五凤"},  {-53, 1, "甘露"},  {-49, 1, "黄龙"},
    {-48, 1, "初元"},    {-43, 1, "永光"},   {-38, 1, "建昭"},  {-33, 1, "竟宁"},  {-32, 1, "建始"},  {-28, 1, "河平"},
    {-24, 1, "阳朔"},    {-20, 1, "鸿嘉"},   {-16, 1, "永始"},  {-12, 1, "元延"},  {-8, 1, "绥和"},   {-6, 1, "建平"},
    {-5, 6, "太初元将"}, {-5, 9, "建平", 2}, {-2, 1, "元寿"},   {1, 1, "元始"},    {6, 1, "居摄"},    {8, 11, "初始"},
    {8, 12, "新纪"},
});

constexpr int32_t 纪年重计年数 = 100;

void 推进日期() {
  // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1. The month moves only on that return, and the
  // year only when month 12 wraps to 1, so each test must follow the step before it.
  日期().设置日期旬(日期().获取日期旬() % 3 + 1);
  if (!日期().是月初()) return;
  日期().设置日期月(日期().获取日期月() % 12 + 1);
  if (!日期().是年初()) return;
  const int32_t 年 = 日期().获取日期年();
  // There is no year 0: -1 is followed by 1.
  日期().设置日期年(年 == -1 ? 1 : 年 + 1);
  // Counted up before the rules run, so an era that begins this month can still set the count
  // back.
  日期().设置日期纪年(日期().获取日期纪年() + 1);
}

void 改用年号(std::string_view 年号, int32_t 纪年) {
  日期().设置日期年号(std::string(年号));
  日期().设置日期纪年(纪年);
}

}  // namespace

void TimeManager::完成回合() {
  SoundManager::Instance->播放音效(音效序号::打开);
  // Refused before the date moves, so a click during a save doesn't use up a turn.
  if (CunDangManager::Instance->正在存档状态) return 提示("请等待存档完成！");
  推进日期();
  完成回合逻辑();
}

// Each rule tests the new date itself. The order matters: the era is settled before the log's header is written,
// taxes are assessed before the year's income is cleared, deaths follow all that can cause them, and the save is last.
void TimeManager::完成回合逻辑() {
  NPC年号变更逻辑();
  GameUIManager::Instance->日志定期重置逻辑();
  PlayerManager::Instance->玩家健康值降低逻辑();
  JueWeiManager::Instance->爵位食邑可征收状态重置逻辑();
  JueWeiManager::Instance->爵位食邑征收逻辑();
  PlayerManager::Instance->玩家在位年份增长逻辑();
  ShiLiManager::Instance->势力传承年数增长逻辑();
  DiFangManager::Instance->地方人口增长逻辑();
  JiaZuManager::Instance->家族驻地关系值增长逻辑();
  JiaZuManager::Instance->家族成员食粮消耗逻辑();
  GuanZhiManager::Instance->官职功勋值增长逻辑();
  ShiLiManager::Instance->皇室供给发放逻辑();
  GuanZhiManager::Instance->官职事务发放逻辑();
  GuanZhiManager::Instance->官职事务自动处理逻辑();
  ShiWuManager::Instance->事务随机刷新逻辑();
  // Comes well before 学业自动研习逻辑, so a newly opened quarter can be used in the same turn.
  XueYeManager::Instance->学业研习状态重置逻辑();
  JiaZuManager::Instance->家族传承年份增长逻辑();
  JiaZuManager::Instance->家族成员年龄增长逻辑();
  ShiLiManager::Instance->势力官员数值影响逻辑();
  // Between the governors' work and their pay: an official who retires at the new year still
  // governs this turn but is no longer on the payroll.
  ShiLiManager::Instance->势力官员年龄增长及卸任检测逻辑();
  ShiLiManager::Instance->势力官员月俸发放逻辑();
  JiaZuManager::Instance->家族成员生命值降低逻辑();
  JiaZuManager::Instance->家族成员生育判断逻辑();
  JiaZuManager::Instance->家族成员出生检测逻辑();
  JiaZuManager::Instance->家族成员属性自动增长逻辑();
  NongYeManager::Instance->农业购买刷新检测逻辑();
  NongYeManager::Instance->农业农作物丰收逻辑();
  ShangYeManager::Instance->商业货物生产逻辑();
  ShangYeManager::Instance->商业原料自动补充逻辑();
  ShangYeManager::Instance->商业自动卖出逻辑();
  FuShuiManager::Instance->赋税检测逻辑();
  FuShuiManager::Instance->赋税年度核定逻辑();
  FuShuiManager::Instance->赋税自动缴纳判断逻辑();
  XueYeManager::Instance->学业自动研习逻辑();
  玩家().重置收支逻辑();
  SheZhiManager::Instance->礼包兑换推送逻辑();
  GameUIManager::Instance->奖励礼包推送逻辑();
  GuanZhiManager::Instance->官职俸禄发放逻辑();
  GuanZhiManager::Instance->官职界面积压惩罚逻辑();
  GuanZhiManager::Instance->官职最高等级记录逻辑();
  GuanZhiManager::Instance->官职年龄卸任逻辑();
  JiaZuManager::Instance->家族成员健康值自动恢复逻辑();
  PlayerManager::Instance->个人健康值自动恢复逻辑();
  // Income comes before upkeep, so the new year's taxes can feed the army in the same turn. The
  // fall check follows both and sees the stability they leave.
  ShiLiManager::Instance->势力钱粮征收逻辑();
  ShiLiManager::Instance->势力钱粮消耗逻辑();
  ShiLiManager::Instance->势力灭亡检测逻辑();
  JiaZuManager::Instance->家族成员逝世检测逻辑();
  GameUIManager::Instance->刷新红点系统显示逻辑();
  // Placed after the rules that change figures and before the save, so the saved figures have been
  // through it.
  PlayerManager::Instance->游戏数值上限检测逻辑();
  SheZhiManager::Instance->系统自动存档逻辑();
}

void TimeManager::NPC年号变更逻辑() {
  if (!日期().是月初()) return;
  // Worked out before the table is applied, because 改用年号 overwrites the count. A count of 99 runs
  // on; 100 at the start of a year restarts it.
  const bool 纪年已满 = 日期().是年初() && 日期().获取日期纪年() >= 纪年重计年数;
  if (玩家().获取玩家统治者状态()) {
    // A ruling player returns from this branch in either case, so the table never replaces an era
    // name of his.
    if (!纪年已满) return;
    日期().设置日期纪年(1);
    return GameUIManager::Instance->新增月初日志("系统通知：请重新更改年号！");
  }
  for (const 改元& 此次 : 改元表) {
    if (此次.年 == 日期().获取日期年() && 此次.月 == 日期().获取日期月()) 改用年号(此次.年号, 此次.纪年);
  }
  if (纪年已满) 改用年号("新纪", 1);
}
