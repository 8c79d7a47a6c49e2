/*
 * Runs the player's noble rank: taking the first one, rising, giving it up, and collecting money
 * from a fief. The state lies in the player's data as a rank number, with 0 for none, a merit
 * total and a flag that says whether the fief can be collected. Taking and giving up a rank ask
 * first, and their 逻辑 methods make the change once confirmed; promotion and collection act at
 * once. In the turn, the reset must raise the flag before automatic collection finds anything to
 * take.
 */
#include "Scripts/Managers/JueWeiManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"

namespace {

// Zhu per household at each collection, so a fief of 100 households brings 100 * 200 = 20000.
constexpr int32_t 每户收入 = 200;
constexpr 爵位 最低爵位 = 爵位表.front();

constexpr std::string_view 爵位介绍 =
    "每月上旬将会获得官职对应的功勋值，功勋值用于晋升爵位。"
    "爵位按照被继承人逝世时的爵位为基础，除<color=black>列侯</color>可不降级继承以外，"
    "您的继承人继承其他爵位时将降<color=black>3</color>级继承，继承后功勋值等于继承爵位所需最低功勋值，"
    "继承前，爵位不足<color=black>3</color>级的将无法继承,此外，关内侯及以上爵位方有食邑。";

bool 有爵位() { return 玩家().获取玩家爵位序号() != 0; }

std::string_view 爵位名称() { return PlayerData::返回爵位名称(玩家().获取玩家爵位序号()); }

int32_t 食邑户数() { return PlayerData::获取爵位食邑户数(玩家().获取玩家爵位序号()); }

int32_t 食邑收入() { return 食邑户数() * 每户收入; }

/// One rank up, which from none is the first.
void 晋爵() {
  // 爵位名称 reads the stored rank, so the number must change first for both messages to name the new
  // rank.
  玩家().设置玩家爵位序号(玩家().获取玩家爵位序号() + 1);
  日志("爵位通知：您的爵位晋升至<color=black>{}</color>！", 爵位名称());
  玩家().新增玩家日志(formatted("您的爵位晋升至<color=black>{}</color>！", 爵位名称()));
}

void 征收食邑(bool 通知) {
  玩家().增加玩家钱财(食邑收入(), 收支序号::其他收入);
  玩家().设置爵位食邑可否征收状态(false);
  if (通知) 日志("爵位通知：食邑征收完成，钱+<color=black>{}</color>铢！", 食邑收入());
}

}  // namespace

void JueWeiManager::控制爵位界面显示() {
  // Only opening is refused to an emperor; a panel that is already open can still be closed.
  if (!爵位界面.isShown() && 玩家().获取玩家统治者状态()) return 提示("您已是皇帝！爵位系统已锁定！");
  if (切换界面(爵位界面)) return 刷新爵位界面UI显示();
  刷新红点();
}

void JueWeiManager::刷新爵位界面UI显示() {
  const int32_t 功勋值 = 玩家().获取玩家功勋值();
  爵位界面_无爵位面板.setShown(!有爵位());
  爵位界面_有爵位面板.setShown(有爵位());
  if (!有爵位()) return 爵位界面_无爵位面板_我的功勋显示.set(功勋值);

  爵位界面_我的爵位显示.set(爵位名称());
  爵位界面_我的食邑显示.set("<color=black>{}</color>户", 食邑户数());
  爵位界面_我的功勋显示.set(功勋值);
  爵位界面_预计收入显示.set("<color=black>{}</color>铢", 食邑收入());
  爵位界面_晋升情况.填写(爵位表, &爵位::所需功勋值, 玩家().获取玩家爵位序号(), 功勋值, "功勋值");
  爵位界面_食邑征收红点显示.setShown(玩家().获取爵位食邑可否征收状态());
  爵位界面_爵位晋升红点显示.setShown(玩家().爵位可晋升());
}

void JueWeiManager::爵位界面_我要晋爵() {
  确认(formatted("您确定要晋升至<color=black>{}</color>吗？您的功勋值需达到<color=black>{}</color>点！", 最低爵位.名称,
                 最低爵位.所需功勋值),
       [this] { 爵位界面_我要晋爵逻辑(); });
}

void JueWeiManager::爵位界面_我要晋爵逻辑() {
  if (有爵位()) return 提示("您已经有爵位了！");
  if (玩家().获取玩家功勋值() < 最低爵位.所需功勋值) return 提示("功勋值不足！");
  晋爵();
  提示("晋爵完成！");
  // Closed and opened again, with its sounds, as the panel of a noble.
  控制爵位界面显示();
  控制爵位界面显示();
}

void JueWeiManager::爵位界面_放弃爵位() {
  if (!有爵位()) return 提示("您没有爵位！");
  确认("您确定要放弃爵位吗？您的功勋值将清空！", [this] { 爵位界面_放弃爵位逻辑(); });
}

void JueWeiManager::爵位界面_放弃爵位逻辑() {
  提示("您放弃了爵位！");
  // Both log lines name the rank being given up, so they must come before it is set to 0.
  日志("爵位通知：您放弃了<color=black>{}</color>爵位！", 爵位名称());
  玩家().新增玩家日志(formatted("您放弃了<color=black>{}</color>爵位！", 爵位名称()));
  玩家().设置玩家爵位序号(0);
  玩家().设置玩家功勋值(0);
  控制爵位界面显示();
}

void JueWeiManager::爵位界面_晋升() {
  if (!有爵位()) return 提示("您没有爵位！");
  // Rank numbers start at 1, so the top rank equals the size of the table.
  if (玩家().获取玩家爵位序号() >= std::ssize(爵位表)) return 提示("您的爵位已达到最高等级！");
  if (!玩家().爵位可晋升()) return 提示("您的功勋值不足！");
  晋爵();
  刷新爵位界面UI显示();
  提示("晋升完成！");
}

void JueWeiManager::爵位界面_食邑征收() {
  if (!有爵位()) return 提示("您没有爵位！");
  if (食邑户数() <= 0) return 提示("您没有食邑！");
  if (!玩家().获取爵位食邑可否征收状态()) return 提示("食邑当前不可征收！");
  征收食邑(true);
  提示("征收完成！");
  刷新爵位界面UI显示();
}

void JueWeiManager::爵位界面_查看爵位列表() {
  std::string 内容 = "本游戏爵位按照汉二十等爵，以下为详细列表。\r\n";
  for (int32_t 序号 = 1; 在表中(爵位表, 序号); ++序号) {
    内容 += formatted("第<color=black>{}</color>级：<color=black>{}</color>，功勋值要求：<color=black>{}</color>\r\n",
                      序号, PlayerData::返回爵位名称(序号), PlayerData::获取爵位晋升所需功勋值(序号));
  }
  说明("爵位列表", 内容);
}

void JueWeiManager::爵位界面_帮助() { 说明("爵位介绍", 爵位介绍); }

void JueWeiManager::控制爵位自动征收界面显示() {
  if (切换界面(爵位自动征收界面)) 刷新爵位自动征收界面UI显示();
}

void JueWeiManager::刷新爵位自动征收界面UI显示() { 爵位自动征收开关.显示(); }

void JueWeiManager::爵位自动征收界面_控制自动征收状态() { 爵位自动征收开关.切换状态(); }

void JueWeiManager::爵位自动征收界面_控制日志通知状态() { 爵位自动征收开关.切换通知(); }

void JueWeiManager::获取自动征收权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动征收); }

// Years don't add up: a fief that was left uncollected still pays only once.
void JueWeiManager::爵位食邑可征收状态重置逻辑() {
  // Without a fief, a claim not yet collected is dropped; with one, the flag stays as it is except
  // at the start of a year.
  if (食邑户数() <= 0) return 玩家().设置爵位食邑可否征收状态(false);
  if (日期().是年初()) 玩家().设置爵位食邑可否征收状态(true);
}

void JueWeiManager::爵位食邑征收逻辑() {
  // The flag is shared with collection by hand, so a fief collected on the panel isn't paid again
  // here.
  if (!玩家().获取爵位自动征收状态() || 食邑户数() <= 0 || !玩家().获取爵位食邑可否征收状态()) return;
  征收食邑(玩家().获取爵位自动征收通知状态());
}
