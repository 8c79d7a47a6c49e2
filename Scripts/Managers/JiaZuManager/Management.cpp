/*
 * Lets the player manage the household as a whole: move its seat, restore everyone's health for
 * money and raise the family level. Each action asks first, then pays or tests its condition in
 * the callback before changing any data. Moves and level rises are also written to the player's
 * life log.
 */
#include "Scripts/Managers/JiaZuManager.h"

#include "Scripts/Items/PlaceRow.h"
#include "Scripts/Managers/JiaZuManager/Shared.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int64_t 每点健康费用 = 10;

// Members lacking 30 and 5 points cost 35 * 10 = 350 together. Uses the same test as the healing
// loop, so those paid for are those healed.
int64_t 补充健康费用() {
  int64_t 缺失 = 0;
  for (const 家族成员属性& 成员 : 家族().家族成员列表) {
    if (需要调养(成员)) 缺失 += JiaZuData::健康值上限 - 成员.健康值;
  }
  return 缺失 * 每点健康费用;
}

/// Tells the main screen's log and the player's life log.
void 记录家族大事(const std::string& 内容) {
  日志("家族通知：{}", 内容);
  玩家().新增玩家日志(内容);
}

}  // namespace

void JiaZuManager::控制家族管理界面显示() {
  if (切换界面(家族管理界面)) return 刷新家族管理UI界面显示();
  // On closing, the family list behind is rebuilt, since a move or a healing changes its rows.
  生成家族列表();
}

void JiaZuManager::刷新家族管理UI界面显示() {
  家族管理界面_家族声望显示.set(家族().获取家族声望值());
  家族管理界面_家族所在地显示.set(地方().获取地方名称(家族().获取家族所在地序号()));
  家族管理界面_家族等级显示.set(JiaZuData::返回家族等级名称(家族().获取家族等级()));
}

void JiaZuManager::控制家族所在地选择界面显示() {
  if (切换界面(家族所在地选择界面)) return 生成家族所在地选择列表();
  销毁家族所在地选择列表();
}

void JiaZuManager::生成家族所在地选择列表() {
  家族所在地选择信息条预制体.fillList(家族所在地选择列表父物体, 地方().地方数据列表,
                                      [this](信息条& 条, const 地方属性& 此地) {
                                        条.绑定(此地.序号, [this] { 家族所在地选择界面_选择(); });
                                        填写地方信息条(条, 此地);
                                      });
}

void JiaZuManager::销毁家族所在地选择列表() { 家族所在地选择列表父物体.clear(); }

void JiaZuManager::家族所在地选择界面_选择() {
  预操作家族所在地选择号 = 所选序号();
  确认(formatted("您确定要花费钱<color=black>{}</color>铢选择<color=black>{}</color>作为家族所在地吗？", 迁居费用,
                 地方().获取地方名称(预操作家族所在地选择号)),
       [this] { 家族所在地选择界面_选择逻辑(); });
}

void JiaZuManager::家族所在地选择界面_选择逻辑() {
  if (!支付(迁居费用)) return;
  家族().设置家族所在地序号(预操作家族所在地选择号);
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    // The dead keep the place where they were, and the player's own location is independent of the
    // family seat.
    if (成员.状态 && !是玩家(成员)) 成员.位置序号 = 预操作家族所在地选择号;
  }
  // Toggles the open choice panel shut, which also clears its rows. The chosen number is kept, as
  // the log entry below still needs it.
  控制家族所在地选择界面显示();
  刷新家族管理UI界面显示();
  提示("选择完成！");
  记录家族大事(formatted("家族所在地变为<color=black>{}</color>！", 地方().获取地方名称(预操作家族所在地选择号)));
}

void JiaZuManager::家族管理界面_一键补充家族成员健康值() {
  const int64_t 费用 = 补充健康费用();
  if (费用 <= 0) return 提示("家族成员健康值无需补充！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢为所有家族成员（除您本人）补满健康值吗？", 费用),
       [this] { 家族管理界面_一键补充家族成员健康值逻辑(); });
}

void JiaZuManager::家族管理界面_一键补充家族成员健康值逻辑() {
  // The price is worked out again from the members' present health instead of being carried over
  // from the question.
  if (!支付(补充健康费用())) return;
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    if (需要调养(成员)) 成员.健康值 = JiaZuData::健康值上限;
  }
  提示("补充完成！");
}

void JiaZuManager::家族管理界面_提升等级() {
  const int32_t 新等级 = 家族().获取家族等级() + 1;
  // Must come before the question is built, because its name and prestige are looked up by the new
  // level, which has no row past the top.
  if (!在表中(家族等级表, 新等级)) return 提示("家族等级已达到最高！");
  确认(formatted("您确定要提升家族等级至<color=black>{}</color>吗？家族声望需达到<color=black>{}</color>！",
                 JiaZuData::返回家族等级名称(新等级), JiaZuData::获取家族等级升级所需声望值(新等级)),
       [this] { 家族管理界面_提升等级逻辑(); });
}

// Prestige is a threshold, not a price: it is never spent.
void JiaZuManager::家族管理界面_提升等级逻辑() {
  const int32_t 新等级 = 家族().获取家族等级() + 1;
  if (家族().获取家族声望值() < JiaZuData::获取家族等级升级所需声望值(新等级)) return 提示("家族声望不足！");
  家族().设置家族等级(新等级);
  刷新家族管理UI界面显示();
  提示("升级完成！");
  记录家族大事(formatted("家族等级提升至<color=black>{}</color>！", JiaZuData::返回家族等级名称(新等级)));
}
