/*
 * Runs the panel of public office: entering service, working through affairs, promotion and
 * resignation, plus the switches for automatic handling. Player data holds the state; the panel is
 * redrawn from it after each change. Entering and resigning ask for confirmation first and act in
 * the callback, while promotion and handling affairs act at once.
 */
#include "Scripts/Managers/GuanZhiManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr std::string_view 官职介绍 =
    "您拥有官职后，每月上旬系统将会发放事务，事务发放数量随机，处理事务将会获得官职对应的政绩值，"
    "如果积压事务超过<color=black>6</color>件，则将处罚月俸，如果积压事务达到<color=black>20</color>件则将被罢免，"
    "如果及时处理事务，不存在积压的情况，每月上旬将会获得官职对应的功勋值，功勋值用于晋升爵位。"
    "如果你点击辞官，此代将无法再次入仕。"
    "您将在<color=black>70</color>岁时卸任官职，但会记录本代所达到的最高官职(晋升当旬的除外，需晋升后下一旬方可记录)，"
    "您的继承人继承官职时将降<color=black>3</color>级继承，继承后政绩值等于继承官职所需最低政绩值，"
    "继承前，官职不足<color=black>4</color>级的将无法继承。"
    "爵位按照被继承人逝世时的爵位为基础，除<color=black>列侯</color>可不降级继承以外，"
    "您的继承人继承其他爵位时将降<color=black>3</color>级继承，继承后功勋值等于继承爵位所需最低功勋值，"
    "继承前，爵位不足<color=black>3</color>级的将无法继承。";

}  // namespace

void GuanZhiManager::控制官职界面显示() {
  // The ruler check applies to opening alone. A panel already open can still be closed after the
  // player becomes emperor, and 自立界面_自立逻辑 depends on that.
  if (!官职界面.isShown() && 玩家().获取玩家统治者状态()) return 提示("您已是皇帝！官职系统已锁定！");
  if (切换界面(官职界面)) return 刷新官职界面UI显示();
  // Reached on closing, when affairs handled or a promotion taken may have changed what the red
  // dots should show.
  刷新红点();
}

void GuanZhiManager::刷新官职界面UI显示() {
  官职界面_无官职面板.setShown(!在任());
  官职界面_有官职面板.setShown(在任());
  // Without an office there is no row of 官职表 to describe, so the method stops before anything
  // reads the office number.
  if (!在任()) return 官职界面_无官职面板_我的学识显示.set(玩家().获取玩家学识点数());

  const int32_t 序号 = 玩家().获取玩家官职序号();
  官职界面_我的官职显示.set(黑(PlayerData::返回官职名称(序号)));
  官职界面_我的俸禄显示.set("<color=black>{}</color>铢", PlayerData::获取官职俸禄(序号));
  官职界面_待处理事务显示.set("<color=black>{}</color>件", 玩家().获取官职待处理事务());
  官职界面_我的政绩显示.set(黑(玩家().获取玩家政绩值()));
  官职界面_晋升情况.填写(官职表, &官职::所需政绩值, 序号, 玩家().获取玩家政绩值(), "政绩值");
  官职界面_处理事务红点显示.setShown(玩家().获取官职待处理事务() > 0);
  官职界面_官职晋升红点显示.setShown(玩家().官职可晋升());
}

void GuanZhiManager::官职界面_我要入仕() {
  确认(formatted("您确定要入仕吗？您的学识需达到<color=black>{}</color>点！", 入仕所需学识),
       [this] { 官职界面_我要入仕逻辑(); });
}

// Conditions are tested here rather than before the question, so a player short of learning still
// sees the requirement and is refused on confirming.
void GuanZhiManager::官职界面_我要入仕逻辑() {
  if (!玩家().获取官职可否任职状态()) return 提示("您不可再次任职！");
  if (玩家().获取玩家学识点数() < 入仕所需学识) return 提示("学识不足{}点！", 入仕所需学识);
  升任();
  提示("入仕完成！");
  // Closed and opened again, with its sounds, as the panel of an official.
  控制官职界面显示();
  // The first call closed the panel and this one opens it, which redraws it with 在任() now true.
  控制官职界面显示();
}

void GuanZhiManager::官职界面_处理事务() {
  if (玩家().获取官职待处理事务() <= 0) return 提示("没有需要处理的事务！");
  const int32_t 政绩值 = 处理事务(1);
  刷新官职界面UI显示();
  提示("处理完成！政绩值+{}", 政绩值);
}

void GuanZhiManager::官职界面_辞官() {
  if (!在任()) return 提示("您没有官职！");
  确认("您确定要辞去官职吗？您的政绩值将被清空且不可再次任职！", [this] { 官职界面_辞官逻辑(); });
}

void GuanZhiManager::官职界面_辞官逻辑() {
  离任();
  控制官职界面显示();
  提示("辞官完成！");
  日志("官职通知：您辞去了官职！");
  玩家().新增玩家日志("您辞去了官职！");
}

void GuanZhiManager::官职界面_晋升() {
  if (!在任()) return 提示("您没有官职！");
  if (玩家().获取玩家官职序号() >= std::ssize(官职表)) return 提示("您的官职已达到最高等级！");
  if (!玩家().官职可晋升()) return 提示("您的政绩值不足！");
  升任();
  刷新官职界面UI显示();
  提示("晋升完成！");
}

void GuanZhiManager::官职界面_帮助() { 说明("官职介绍", 官职介绍); }

void GuanZhiManager::控制官职自动处理界面显示() {
  if (切换界面(官职自动处理界面)) 刷新官职自动处理界面UI显示();
}

void GuanZhiManager::刷新官职自动处理界面UI显示() { 官职自动处理开关.显示(); }

void GuanZhiManager::官职自动处理界面_控制自动处理状态() { 官职自动处理开关.切换状态(); }

void GuanZhiManager::官职自动处理界面_控制日志通知状态() { 官职自动处理开关.切换通知(); }

// Grants nothing by itself: it hands RewardManager the number of the reward to be earned.
void GuanZhiManager::获取自动处理权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动处理); }
