/*
 * Shows the player's own figures, lets him buy back health and change his identity or banner, and
 * applies the turn's rules to health, reign and value limits. Healing and a new banner are checked
 * first and then asked about; the confirmed step writes to the stores and reports. Prices and
 * displays are read from the stores each time, so a panel shows a change only once it is
 * refreshed.
 */
#include "Scripts/Managers/PlayerManager.h"

#include <algorithm>

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 健康警告值 = 10;
constexpr int32_t 每点健康费用 = 10;

int32_t 缺失健康值() { return JiaZuData::健康值上限 - 玩家().获取玩家健康值(); }

// With 30 points missing the price is 30 * 10 = 300; at full health it is 0.
int32_t 恢复费用() { return 缺失健康值() * 每点健康费用; }

// Caps from above only, so a negative value stays as it is; `限定` also lifts it to 0.
void 封顶(整数& 数值, int32_t 上限) { 数值 = std::min<int32_t>(数值, 上限); }

void 限定(整数& 数值, int32_t 上限) { 数值 = std::clamp<int32_t>(数值, 0, 上限); }

}  // namespace

void PlayerManager::控制个人界面显示() {
  if (切换界面(个人界面)) 刷新个人界面UI显示();
}

void PlayerManager::刷新个人界面UI显示() {
  const int32_t 本人 = 玩家().获取玩家角色序号();
  个人界面_姓名显示.set(玩家().获取玩家姓名());
  个人界面_年龄显示.set("{}岁", 玩家().获取玩家年龄());
  个人界面_健康值显示.set(玩家().获取玩家健康值());
  个人界面_身份显示.set(PlayerData::返回玩家身份名称(玩家().获取玩家身份序号()));
  个人界面_官职显示.set(PlayerData::返回官职名称(玩家().获取玩家官职序号()));
  个人界面_爵位显示.set(PlayerData::返回爵位名称(玩家().获取玩家爵位序号()));
  个人界面_钱财显示.set("{}铢", 玩家().获取玩家钱财());
  个人界面_政绩值显示.set(玩家().获取玩家政绩值());
  个人界面_功勋值显示.set(玩家().获取玩家功勋值());
  个人界面_父亲显示.set(家族().获取家族成员姓名(家族().获取家族成员父亲序号(本人)));
  个人界面_母亲显示.set(家族().获取家族成员姓名(家族().获取家族成员母亲序号(本人)));
  个人界面_配偶显示.set(家族().获取家族成员姓名(家族().获取家族成员配偶序号(本人)));
  个人界面_子女显示.set(家族().获取玩家子女人数());
  个人界面_位置显示.set(地方().获取地方名称(玩家().获取玩家位置序号()));
  个人界面_出生年月显示.set("<color=black>{}</color>年<color=black>{}</color>月",
                            TimeData::返回年份内容(家族().获取家族成员出生年份(本人)),
                            家族().获取家族成员出生月份(本人));
  个人界面_属性点数显示.填写(家族().获取家族成员属性点数(本人));
}

void PlayerManager::个人界面_恢复健康() {
  if (缺失健康值() <= 0) return 提示("您无需恢复健康值！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢恢复<color=black>{}</color>点健康值吗？", 恢复费用(),
                 缺失健康值()),
       [this] { 个人界面_恢复健康逻辑(); });
}

void PlayerManager::个人界面_恢复健康逻辑() {
  // Payment must come before the refill, since the price is derived from the health still missing.
  if (!支付(恢复费用())) return;
  玩家().设置玩家健康值(JiaZuData::健康值上限);
  提示("恢复完成！");
  刷新个人界面UI显示();
}

void PlayerManager::控制身份切换界面显示() {
  if (切换界面(个人身份切换界面)) return 个人身份切换界面_身份选择框.set(玩家().获取玩家身份序号());
  // On closing, the personal panel is redrawn, as the identity it shows may have been switched.
  刷新个人界面UI显示();
}

void PlayerManager::身份切换界面_切换() {
  const int32_t 身份 = 个人身份切换界面_身份选择框.value();
  if (身份 == 身份序号::无) return 提示("请选择身份！");
  if (身份 == 身份序号::官员 && 玩家().获取玩家官职序号() == 0) return 提示("您没有官职！");
  if (身份 == 身份序号::皇帝 && !玩家().获取玩家统治者状态()) return 提示("您不是皇帝！");
  玩家().设置玩家身份序号(身份);
  提示("切换完成！");
}

void PlayerManager::控制个人旗号界面显示() {
  if (切换界面(个人旗号界面)) 个人旗号界面_旗号输入框.set(玩家().获取玩家旗号());
}

void PlayerManager::个人旗号界面_更改() {
  const std::string& 旗号 = 个人旗号界面_旗号输入框.text();
  if (旗号.empty()) return 提示("请输入旗号！");
  if (!通过敏感词检测(旗号)) return;
  确认(formatted("您确定要更改旗号为<color=black>{}</color>吗？", 旗号), [this] { 个人旗号界面_更改逻辑(); });
}

void PlayerManager::个人旗号界面_更改逻辑() {
  玩家().设置玩家旗号(个人旗号界面_旗号输入框.text());
  提示("更改完成！");
}

void PlayerManager::控制个人自动恢复界面显示() {
  if (切换界面(个人自动恢复界面)) 刷新个人自动恢复界面UI显示();
}

void PlayerManager::刷新个人自动恢复界面UI显示() { 个人自动恢复开关.显示(); }

void PlayerManager::个人自动恢复界面_控制自动恢复状态() { 个人自动恢复开关.切换状态(); }

void PlayerManager::个人自动恢复界面_控制日志通知状态() { 个人自动恢复开关.切换通知(); }

void PlayerManager::获取自动恢复权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动恢复); }

void PlayerManager::玩家健康值降低逻辑() {
  const int32_t 健康值 = 玩家().获取玩家健康值();
  // Health stops falling at 0, and a turn takes a point only when the draw is 0.
  if (健康值 <= 0 || 随机数(0, 3) != 0) return;
  玩家().设置玩家健康值(健康值 - 1);
  // Falling from 11 to 10 already warns, and so does each further loss down to 0.
  if (健康值 - 1 <= 健康警告值) 日志("个人通知：健康值过低，请前往个人界面恢复健康值！");
}

void PlayerManager::玩家在位年份增长逻辑() {
  // Counts calendar years begun as ruler; succession sets the count back to 0 for the heir.
  if (日期().是年初() && 玩家().获取玩家统治者状态()) 玩家().设置玩家在位年份(玩家().获取玩家在位年份() + 1);
}

// Runs before the turn's deaths, so it saves even a player whose health has reached 0.
void PlayerManager::个人健康值自动恢复逻辑() {
  if (!玩家().获取个人自动恢复状态() || 缺失健康值() <= 0) return;
  // Kept in a variable because after the refill `恢复费用` would return 0, and the log still needs the
  // sum.
  const int32_t 费用 = 恢复费用();
  // Tested here and not through `支付`, whose refusal is a toast; a rule of the turn reports in the
  // log.
  if (玩家().获取玩家钱财() < 费用) {
    return 日志("个人通知：您的钱不足，无法自动恢复健康值，当前自动恢复健康值需要钱<color=black>{}</color>铢！", 费用);
  }
  玩家().扣除玩家钱财(费用);
  玩家().设置玩家健康值(JiaZuData::健康值上限);
  // The notice setting silences only this success line; a lack of money is logged regardless.
  if (玩家().获取个人自动恢复通知状态())
    日志("个人通知：自动恢复健康值完成，您花费钱<color=black>{}</color>铢！", 费用);
}

void PlayerManager::游戏数值上限检测逻辑() {
  for (家族成员属性& 成员 : 家族().家族成员列表) 限定(成员.健康值, JiaZuData::健康值上限);
  for (地方属性& 此地 : 地方().地方数据列表) {
    封顶(此地.农业值, DiFangData::农业值上限);
    封顶(此地.商业值, DiFangData::商业值上限);
    封顶(此地.关系值, DiFangData::关系值上限);
    限定(此地.民心值, DiFangData::民心值上限);
  }
}
