/*
 * Requests rewarded videos and pays out for them. SetID stores the wanted reward and starts a
 * video, and SendReward later reads the stored number, so only one request is remembered and a new
 * one replaces it. Single rewards have their own case, while the automatic features share a table.
 */
#include "Scripts/Ads/RewardManager.h"

#include "Scripts/Ads/RewardedAdsScript.h"
#include "Scripts/Ads/vidoeScenes.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/FuShuiManager.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/JueWeiManager.h"
#include "Scripts/Managers/OverManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/PlayerManager.h"
#include "Scripts/Managers/ShangYeManager.h"
#include "Scripts/Managers/XueYeManager.h"

namespace {

constexpr int64_t 家资数额 = 5000;
constexpr int64_t 礼包数额 = 5000;

struct 自动功能奖励 {
  int32_t 序号 = 0;
  自动功能 功能;
  void (*刷新界面)() = nullptr;
};

// These rewards have no case in SendReward and are found through its default branch: 自动补充 is 5,
// matches no case and is unlocked by the first row.
constexpr std::array<自动功能奖励, 7> 自动功能奖励表{{
    {奖励序号::自动补充, 自动功能表::商业自动补充, [] { ShangYeManager::Instance->刷新商业自动补充界面UI显示(); }},
    {奖励序号::自动卖出, 自动功能表::商业自动卖出, [] { ShangYeManager::Instance->刷新商业自动卖出界面UI显示(); }},
    {奖励序号::自动缴纳, 自动功能表::赋税自动缴纳, [] { FuShuiManager::Instance->刷新赋税界面UI显示(); }},
    {奖励序号::自动研习, 自动功能表::学业自动研习, [] { XueYeManager::Instance->刷新学业自动研习界面UI显示(); }},
    {奖励序号::自动处理, 自动功能表::官职自动处理, [] { GuanZhiManager::Instance->刷新官职自动处理界面UI显示(); }},
    {奖励序号::自动征收, 自动功能表::爵位自动征收, [] { JueWeiManager::Instance->刷新爵位自动征收界面UI显示(); }},
    {奖励序号::自动恢复, 自动功能表::个人自动恢复, [] { PlayerManager::Instance->刷新个人自动恢复界面UI显示(); }},
}};

// Grants the permission and also turns the feature on. The refresh comes after both switches, so
// the panel can show their new state.
void 解锁(const 自动功能奖励& 奖励) {
  玩家().设置开关(奖励.功能.权限, true);
  玩家().设置开关(奖励.功能.状态, true);
  奖励.刷新界面();
  提示("获取{}权限完成！", 奖励.功能.名称);
}

}  // namespace

void RewardManager::SetID(int32_t number) {
  奖励ID = number;
  播放广告();
}

// The fallback video is used only when vidoeScenes has none ready.
void RewardManager::播放广告() {
  if (vidoeScenes::Instance->isReady()) return vidoeScenes::Instance->showVideo();
  RewardedAdsScript::Instance->ShowAd();
}

void RewardManager::SendReward() {
  switch (奖励ID) {
    case 奖励序号::颇有家资:
      玩家().增加玩家钱财(家资数额, 收支序号::系统收入);
      return 提示("您选择了颇有家资，钱+{}铢！", 家资数额);
    case 奖励序号::奖励礼包:
      玩家().增加玩家钱财(礼包数额, 收支序号::系统收入);
      提示("领取完成，钱+{}铢！", 礼包数额);
      return 日志("系统通知：您领取了奖励礼包，钱+<color=black>{}</color>铢！", 礼包数额);
    case 奖励序号::一键种植:
      玩家().设置玩家农业一键种植权限(true);
      return 提示("获取一键种植权限完成！");
    case 奖励序号::快速前往:
      玩家().设置地方快速前往权限(true);
      return 提示("获取快速前往权限完成！");
    case 奖励序号::成员更名:
      return JiaZuManager::Instance->免费更名完成();
    case 奖励序号::作坊更名:
      return ShangYeManager::Instance->免费更名完成();
    case 奖励序号::复活:
      return OverManager::Instance->复活完成();
    default:
      // A number that is in neither the switch nor the table, such as the initial 0, grants
      // nothing.
      for (const 自动功能奖励& 奖励 : 自动功能奖励表) {
        if (奖励.序号 == 奖励ID) 解锁(奖励);
      }
  }
}
