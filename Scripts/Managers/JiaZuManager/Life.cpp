/*
 * Applies the rules of passing time to the family: food, ageing, growth, recovery and death. Each
 * method tests the date itself, so it can be called every turn and acts monthly, yearly or each
 * time as its rule demands. Hunger and the monthly loss of life only lower numbers; the death
 * check at the end turns them into deaths.
 */
#include "Scripts/Managers/JiaZuManager.h"

#include "Scripts/Ads/ChapingAd.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/JiaZuManager/Shared.h"
#include "Scripts/Managers/OverManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int64_t 每人食粮 = 10;
constexpr int64_t 食粮预警旬数 = 3;
constexpr int32_t 饥饿损失健康值 = 10;
constexpr int32_t 成长年龄上限 = 18;
constexpr int32_t 最少成长点数 = 4;

void 全家挨饿() {
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (成员.同户()) 成员.健康值 -= 饥饿损失健康值;
  }
  constexpr std::string_view 警告 =
      "仓廪食粮已耗尽，家族成员健康值正在降低，请及时补充食粮！（可前往农业界面进行购买或加工）";
  说明("注意", 警告);
  日志("农业通知：{}", 警告);
}

}  // namespace

void JiaZuManager::家族驻地关系值增长逻辑() {
  if (!日期().是月初()) return;
  const int32_t 所在地 = 家族().获取家族所在地序号();
  地方().设置地方关系值(所在地, 地方().获取地方关系值(所在地) + 1);
}

// A stock that would feed only some of the household feeds none of it.
void JiaZuManager::家族成员食粮消耗逻辑() {
  const int64_t 所需 = 每人食粮 * 家族().获取家族食粮消耗人数();
  const int64_t 剩余 = 农业().获取仓廪食粮() - 所需;
  if (剩余 < 0) return 全家挨饿();
  农业().设置仓廪食粮(剩余);
  if (剩余 < 食粮预警旬数 * 所需)
    日志("农业通知：仓廪食粮即将耗尽，请及时补充食粮！（可前往农业界面仓廪购买农作物后加工为食粮）");
}

void JiaZuManager::家族传承年份增长逻辑() {
  if (日期().是年初()) 家族().设置家族存世年份(家族().获取家族存世年份() + 1);
}

void JiaZuManager::家族成员年龄增长逻辑() {
  if (!日期().是年初()) return;
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (成员.状态) ++成员.年龄;
  }
}

void JiaZuManager::家族成员生命值降低逻辑() {
  if (!日期().是月初()) return;
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (成员.状态) --成员.生命值;
  }
}

void JiaZuManager::家族成员属性自动增长逻辑() {
  if (!日期().是年初()) return;
  const int32_t 最多点数 = 最少成长点数 + 家族().获取家族等级();
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (!成员.状态 || 成员.生命值 <= 0 || 成员.年龄 > 成长年龄上限 || 是玩家(成员)) continue;
    // The upper bound is exclusive, hence the + 1: at family level 3 the draw gives 4 to 7 points.
    // All of them go to one randomly chosen attribute.
    const int32_t 点数 = 随机数(最少成长点数, 最多点数 + 1);
    成员.*成员点数字段表[随机位置(成员点数字段表.size())] += 点数;
  }
}

void JiaZuManager::家族成员健康值自动恢复逻辑() {
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (需要调养(成员) && 随机数(0, 6) == 0) 成员.健康值 += 随机数(1, 3);
  }
}

void JiaZuManager::家族成员逝世检测逻辑() {
  // Once the player's faction is gone this is false, and every member still alive dies in this
  // pass, whatever their health.
  const bool 势力尚存 = 势力().获取势力状态(玩家().获取玩家势力序号());
  bool 玩家逝世 = false;
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (!成员.状态 || (成员.健康值 > 0 && 成员.生命值 > 0 && 势力尚存)) continue;
    成员.状态 = false;
    if (是玩家(成员)) {
      玩家逝世 = true;
    } else {
      日志("家族通知：[<color=black>{}</color>]<color=black>{}</color>逝世，终年<color=black>{}</color>岁！",
           JiaZuData::返回家族成员关系名称(成员.关系序号), 成员.姓名(), 成员.年龄);
    }
  }
  if (!玩家逝世) return;
  // Only after the last death, or a son who died with his father would be saved alive, and could inherit.
  OverManager::Instance->打开逝世界面();
  CunDangManager::Instance->游戏中存档();
  ChapingAd::Instance->showchaping();
}
