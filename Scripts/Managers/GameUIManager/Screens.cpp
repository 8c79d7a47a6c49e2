/*
 * Switches between the start screen and the main screen, keeps the main screen's figures current
 * and offers the periodic gift. Entering and leaving a game both pass through 关闭上一局, which ends
 * what still belongs to the game before. The figures are redrawn on every frame while the main
 * screen is shown, whereas the red dots change only when 刷新红点系统显示逻辑 is called.
 */
#include "Scripts/Managers/GameUIManager.h"

#include "Engine/Frames.h"
#include "Engine/Ports.h"
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/BuildSettings.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/FuShuiData.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Datas/XueYeData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/SheZhiManager.h"

namespace {

constexpr int32_t 礼包间隔年数 = 3;
constexpr int32_t 礼包末年 = -48;

bool 学业待办() { return 学业().获取可研习状态() && !学业().获取可自动研习学业类型列表().empty(); }

// Pending affairs count only while an office is held, but a possible promotion counts without one,
// since the first office is also reached that way.
bool 官职待办() { return (玩家().获取玩家官职序号() != 0 && 玩家().获取官职待处理事务() > 0) || 玩家().官职可晋升(); }

bool 爵位待办() { return (玩家().获取玩家爵位序号() != 0 && 玩家().获取爵位食邑可否征收状态()) || 玩家().爵位可晋升(); }

std::string 日期内容() {
  const int32_t 月 = 日期().获取日期月();
  return formatted("{}{}  {}年{}月{} {}", 日期().获取日期年号(), TimeData::返回纪年内容显示(日期().获取日期纪年()),
                   TimeData::返回年份内容(日期().获取日期年()), 月, TimeData::返回日期旬名称(日期().获取日期旬()),
                   TimeData::返回季节名称(月));
}

}  // namespace

GameUIManager::GameUIManager() {
  const std::string_view 版本号 = 构建设置::Instance->版本号;
  开始界面_游戏版本显示.set("版本号:<color=black>{}</color>(测试版)", 版本号);
  游戏主界面_游戏版本显示.set("《Quorvane2》版本号:<color=black>{}</color>(测试版)", 版本号);
  游戏主界面_存档进度条显示.hide();
  开始界面.show();
  // Because of this, code that changes a store need not redraw the main figures itself. The test
  // also keeps the stores from being read for display while the start screen is up.
  engine::Frames::Instance->everyFrame([this] {
    if (游戏主界面.isShown()) 刷新游戏界面UI显示();
  });
}

void GameUIManager::进入游戏主界面() {
  // The old game is closed before the new one is drawn. The stores must already hold the new game,
  // as the red dots below read them.
  关闭上一局();
  开始界面.hide();
  游戏主界面.show();
  重置日志内容();
  刷新红点系统显示逻辑();
  SheZhiManager::Instance->刷新设置界面UI显示();
}

void GameUIManager::返回开始界面() {
  关闭上一局();
  游戏主界面.hide();
  开始界面.show();
}

void GameUIManager::关闭上一局() {
  using engine::Layer;
  // The Screen layer is left out: the start and main screens are switched by the callers.
  for (const Layer 层 : {Layer::Panel, Layer::Ending, Layer::Dialog}) engine::Stage::Instance->closeAll(层);
  // Entering a game comes through here too, so a slot meant for the new game has to be set
  // afterwards.
  CunDangManager::Instance->离开本局();
  DiFangManager::Instance->离开本局();
}

void GameUIManager::刷新游戏界面UI显示() {
  游戏主界面_姓名显示.set("姓名：{}", 玩家().获取玩家姓名());
  游戏主界面_旗号显示.set(玩家().获取玩家旗号());
  游戏主界面_健康值显示.set("健康值：{}", 玩家().获取玩家健康值());
  游戏主界面_身份显示.set("身份：{}", PlayerData::返回玩家身份名称(玩家().获取玩家身份序号()));
  游戏主界面_年龄显示.set("年龄：{}岁", 玩家().获取玩家年龄());
  游戏主界面_钱财显示.set("钱：{}铢", 玩家().获取玩家钱财());
  游戏主界面_家族存世年份显示.set("传承：{}年", 家族().获取家族存世年份());
  游戏主界面_家族成员存世人数显示.set("在世成员：{}人", 家族().获取家族成员存活人数());
  游戏主界面_位置显示.set("位置：{}", 地方().获取地方名称(玩家().获取玩家位置序号()));
  游戏主界面_家族等级显示.set("家族等级：{}", JiaZuData::返回家族等级名称(家族().获取家族等级()));
  游戏主界面_日期显示.set(日期内容());
  游戏主界面_食粮显示.set("食粮：{}斤", 农业().获取仓廪食粮());
  游戏主界面_势力显示.set("势力：{}", 势力().获取势力名称(玩家().获取玩家势力序号()));
  // Applied with the per-frame refresh, so a changed volume setting takes effect without a call of
  // its own.
  SheZhiManager::Instance->应用音量();
}

void GameUIManager::刷新红点系统显示逻辑() {
  游戏主界面_学业红点显示.setShown(学业待办());
  游戏主界面_赋税红点显示.setShown(赋税().获取待缴赋税总额() > 0);
  游戏主界面_官职红点显示.setShown(官职待办());
  游戏主界面_爵位红点显示.setShown(爵位待办());
  游戏主界面_家族红点显示.setShown(家族().获取家族适婚人数() > 0);
  游戏主界面_事务红点显示.setShown(!事务().事务接取列表.empty());
}

void GameUIManager::游戏主界面_快速打开农业界面() {
  NongYeManager::Instance->控制农业界面显示();
  NongYeManager::Instance->控制农业仓廪界面显示();
}

void GameUIManager::奖励礼包推送逻辑() {
  const int32_t 年 = 日期().获取日期年();
  // The year must be -48 or earlier and a whole number of three-year steps from the start. If the
  // start were -60, the offers would fall in -60, -57, -54, -51 and -48.
  const bool 是礼包年 = 年 <= 礼包末年 && (年 - TimeData::开局年份) % 礼包间隔年数 == 0;
  const int32_t 剩余次数 = 玩家().获取奖励礼包推送次数();
  if (!是礼包年 || 日期().获取日期月() != 1 || 日期().获取日期旬() != 3 || 剩余次数 <= 0) return;
  // The offer is used up when it is shown, whether the player accepts or declines. With 3 left,
  // the panel already reads 2.
  玩家().设置奖励礼包推送次数(剩余次数 - 1);
  广告推送界面_剩余次数显示.set("剩余次数：{}", 剩余次数 - 1);
  广告推送界面.show();
}

void GameUIManager::奖励礼包界面_领取() {
  确认("您确定要观看广告领取奖励礼包吗？", [this] { 奖励礼包界面_领取逻辑(); });
}

void GameUIManager::奖励礼包界面_领取逻辑() {
  // The offer is closed before the advertisement is requested, so it cannot be claimed a second
  // time from the same panel.
  广告推送界面.hide();
  RewardManager::Instance->SetID(奖励序号::奖励礼包);
}

void GameUIManager::奖励礼包界面_放弃() {
  确认("您确定要放弃奖励礼包吗？", [this] { 奖励礼包界面_放弃逻辑(); });
}

void GameUIManager::奖励礼包界面_放弃逻辑() {
  广告推送界面.hide();
  提示("您放弃了奖励礼包！");
}

void GameUIManager::退出游戏() {
  确认("您确定要退出游戏吗？", [this] { 退出游戏逻辑(); });
}

void GameUIManager::退出游戏逻辑() { engine::Host::Instance->quit(); }
