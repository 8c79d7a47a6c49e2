/*
 * Shows the death screen and carries out the ways on from it other than succession: deleting the
 * save, reviving after a video, or looking back over the log. Revival comes in two halves, a
 * request to RewardManager and then 复活完成 when the reward arrives. The return to play goes through
 * 继续游戏, which closes the ending windows and starts a save.
 */
#include "Scripts/Managers/OverManager.h"

#include "Engine/Stage.h"
#include "Scripts/Ads/ChapingAd.h"
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

bool 寿命已尽() { return 玩家().获取玩家生命值() <= 0; }

std::string_view 死因(bool 势力灭亡) {
  // Causes are tested in this order, so a player whose life and health are both at 0 is said to
  // have died of age.
  if (寿命已尽()) return "寿命达到上限";
  if (玩家().获取玩家健康值() <= 0) return "健康值不足";
  return 势力灭亡 ? "势力灭亡" : "";
}

std::string 生平() {
  std::string 内容;
  for (const 日志属性& 此事 : 玩家().日志列表) {
    内容 +=
        formatted("{}年{}月 {} <color=black>{}</color>岁 \r\n<color=black>{}</color>\r\n",
                  TimeData::返回年份内容(此事.年), 此事.月, TimeData::返回日期旬名称(此事.旬), 此事.年龄, 此事.内容);
  }
  return 内容;
}

}  // namespace

bool OverManager::势力已灭亡() { return !势力().获取势力状态(玩家().获取玩家势力序号()); }

void OverManager::打开逝世界面() {
  刷新逝世界面UI显示();
  逝世界面.show();
}

void OverManager::刷新逝世界面UI显示() {
  逝世界面_介绍显示.set(
      "{}{}，<color=black>{}</color>年<color=black>{}</color>月<color=black>{}</color>，<color=black>{}</color>因<color=black>{}</color>于<color=black>{}</color>逝世，终年<color=black>{}</color>岁！",
      日期().获取日期年号(), TimeData::返回纪年内容显示(日期().获取日期纪年()),
      TimeData::返回年份内容(日期().获取日期年()), 日期().获取日期月(), TimeData::返回日期旬名称(日期().获取日期旬()),
      玩家().获取玩家姓名(), 死因(势力已灭亡()), 地方().获取地方名称(玩家().获取玩家位置序号()), 玩家().获取玩家年龄());
}

void OverManager::逝世界面_结束并删档() {
  确认("您确定要结束并删除存档吗？", [this] { 逝世界面_结束并删档逻辑(); });
}

void OverManager::逝世界面_结束并删档逻辑() {
  删档等待界面.show();
  CunDangManager::Instance->删除存档([this](bool 成功) {
    // Comes down on failure too, so that the player can try again.
    删档等待界面.hide();
    if (!成功) return 提示("删档失败，请重试！");
    GameUIManager::Instance->返回开始界面();
    提示("删档完成！");
  });
}

void OverManager::逝世界面_复活() {
  if (玩家().获取玩家状态()) return 提示("您未处于逝世状态！");
  if (势力已灭亡()) return 提示("势力已经灭亡，不可复活！");
  确认("您确定要观看广告复活吗？（寿命达到上限的无法复活）", [this] { 逝世界面_复活逻辑(); });
}

void OverManager::逝世界面_复活逻辑() {
  // Revival restores health but not 生命值, so a life that has run out is turned away before the
  // video is requested.
  if (寿命已尽()) return 提示("寿命达到上限！");
  RewardManager::Instance->SetID(奖励序号::复活);
}

void OverManager::复活完成() {
  // The reward comes when the ad service sends it, and by then the player may have chosen another way on.
  if (!逝世界面.isShown() || 删档等待界面.isShown()) return;
  玩家().设置玩家健康值(JiaZuData::健康值上限);
  玩家().设置玩家状态(true);
  继续游戏("复活完成！");
}

void OverManager::继续游戏(std::string_view 结果) {
  engine::Stage::Instance->closeAll(engine::Layer::Ending);
  提示(结果);
  刷新红点();
  // By now 复活完成 has restored health and state, so the save holds a living player.
  CunDangManager::Instance->启动存档逻辑();
}

void OverManager::逝世界面_回顾人生() {
  if (玩家().日志列表.empty()) return 提示("您没有可回顾的内容！");
  确认("您确定要回顾人生吗？您将观看过场广告(5s后即可关闭)！", [this] { 逝世界面_回顾人生逻辑(); });
}

void OverManager::逝世界面_回顾人生逻辑() {
  回顾人生界面_内容显示.set(生平());
  回顾人生界面_日志滑动条.scrollToEnd();
  控制回顾人生界面显示();
  ChapingAd::Instance->showchaping();
}

void OverManager::控制回顾人生界面显示() { 切换界面(回顾人生界面); }
