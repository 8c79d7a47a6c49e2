/*
 * Assesses the yearly taxes, lets the player pay them by hand or automatically, and fines what is
 * left when the deadline runs out. The assessment fills the tax store and starts the countdown,
 * the check in the turn rules moves it on while something is owed, and each payment clears its
 * amounts from the same store. Rulers are exempt from new assessments.
 */
#include "Scripts/Managers/FuShuiManager.h"

#include <algorithm>

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 每人口赋 = 23;
constexpr int32_t 每人算赋 = 120;
constexpr double 商税税率 = 0.03;
/// A whole year, so it runs out in the turn of the next assessment.
constexpr int32_t 缴纳期限 = 36;

constexpr std::string_view 赋税介绍 =
    "每年<color=black>1</color>月上旬核定，"
    "口赋为<color=black>7</color>-<color=black>14</color>岁，每人需缴纳钱<color=black>23</color>铢/年，"
    "算赋为<color=black>15</color>-<color=black>56</color>岁，每人需缴纳钱<color=black>120</color>铢/年，"
    "田赋在农作物收获时缴纳<color=black>3.33%</color>的农作物，商税为上一年商业交易总额的<color=black>3</color>%，"
    "口赋和算赋的征收对象仅为在世的包括玩家在内、配偶、未成婚的子女，缴纳期限为每年年底，到期未缴纳则将会缴纳双倍。";

// Only sons and daughters of the household count here, while 应缴算赋 takes household members of any
// relation. The two age bands do not overlap, so nobody is counted for both.
bool 应缴口赋(const 家族成员属性& 成员) {
  const bool 是子女 = 成员.关系序号 == 关系序号::儿子 || 成员.关系序号 == 关系序号::女儿;
  return 是子女 && 成员.同户() && 介于(成员.年龄, 7, 14);
}

bool 应缴算赋(const 家族成员属性& 成员) { return 成员.同户() && 介于(成员.年龄, 15, 56); }

int64_t 人数(bool (*应缴)(const 家族成员属性&)) {
  return std::count_if(家族().家族成员列表.begin(), 家族().家族成员列表.end(), 应缴);
}

}  // namespace

void FuShuiManager::控制赋税界面显示() {
  // The test applies only to opening, so a panel that is already open can still be closed by a new
  // ruler.
  if (!赋税界面.isShown() && 玩家().获取玩家统治者状态()) return 提示("您已是皇帝！赋税系统已锁定！");
  切换界面(赋税界面) ? 刷新赋税界面UI显示() : 刷新红点();
}

void FuShuiManager::刷新赋税界面UI显示() {
  赋税界面_剩余期限显示.set("<color=black>{}</color>旬", 赋税().获取剩余期限());
  int32_t 序号 = 赋税序号::口赋;
  // Walks the labels with a running number, so the values of 赋税序号 must be consecutive from 口赋 and
  // follow the order of the labels.
  for (engine::Text& 显示 : 赋税界面_税额显示) 显示.set("<color=black>{}</color>铢", 赋税().获取赋税(序号++));
  赋税界面_待缴赋税显示.set("<color=black>{}</color>铢", 赋税().获取待缴赋税总额());
  赋税自动缴纳开关.显示();
}

void FuShuiManager::赋税界面_帮助() { 说明("赋税介绍", 赋税介绍); }

void FuShuiManager::赋税界面_缴纳(int32_t 序号) {
  const std::string_view 名称 = 查表(赋税表, 序号).名称;
  const int64_t 税额 = 赋税().获取赋税(序号);
  if (税额 <= 0) return 提示("没有需要缴纳的{}！", 名称);
  确认(formatted("您确定要缴纳{}钱<color=black>{}</color>铢吗？", 名称, 税额),
       [this, 序号] { 赋税界面_缴纳逻辑(序号); });
}

void FuShuiManager::赋税界面_缴纳逻辑(int32_t 序号) {
  // The amount is read again at the moment of payment, and the debt is cleared only if 支付
  // succeeded.
  if (!支付(赋税().获取赋税(序号))) return;
  赋税().设置赋税(序号, 0);
  提示("缴纳完成！");
  // The countdown ends with the last open tax; while another is still owed, the deadline stands.
  if (赋税().获取待缴赋税总额() <= 0) 赋税().设置剩余期限(0);
  刷新赋税界面UI显示();
}

void FuShuiManager::赋税界面_控制自动缴纳状态() { 赋税自动缴纳开关.切换状态(); }

void FuShuiManager::赋税界面_控制日志通知状态() { 赋税自动缴纳开关.切换通知(); }

void FuShuiManager::获取自动缴纳权限逻辑() { RewardManager::Instance->SetID(奖励序号::自动缴纳); }

// The fine is taken whether or not the money is there, and even from one who has just become a ruler.
void FuShuiManager::赋税检测逻辑() {
  const int64_t 总额 = 赋税().获取待缴赋税总额();
  if (总额 <= 0) return;
  // Counts down only while something is owed. With 500 owed and 1 left, this call reaches 0, takes
  // 1000 and settles the debt.
  赋税().设置剩余期限(赋税().获取剩余期限() - 1);
  const bool 逾期 = 赋税().获取剩余期限() <= 0;
  if (逾期) {
    玩家().扣除玩家钱财(总额 * 2);
    日志("赋税通知：赋税未能按期缴纳，现双倍缴纳，共钱<color=black>{}</color>铢！", 总额 * 2);
  }
  // A ruler's debt is dropped without payment, unless it has run out in this very call.
  if (逾期 || 玩家().获取玩家统治者状态()) 赋税().结清赋税();
}

// Runs before the year's income totals are reset, so they are still last year's.
void FuShuiManager::赋税年度核定逻辑() {
  if (!日期().是年初() || 玩家().获取玩家统治者状态()) return;
  赋税().设置口赋(人数(应缴口赋) * 每人口赋);
  赋税().设置算赋(人数(应缴算赋) * 每人算赋);
  // The cast drops the fraction: an income of 10050 gives 301.5, so 301 is due.
  赋税().设置商税(static_cast<int64_t>(static_cast<double>(玩家().获取收支商业收入()) * 商税税率));
  赋税().设置剩余期限(缴纳期限);
  const int64_t 总额 = 赋税().获取待缴赋税总额();
  if (总额 > 0) 日志("赋税通知：赋税已计算完成，共钱<color=black>{}</color>铢，请按期缴纳！", 总额);
}

void FuShuiManager::赋税自动缴纳判断逻辑() {
  const int64_t 总额 = 赋税().获取待缴赋税总额();
  if (!玩家().获取赋税自动缴纳状态() || 总额 <= 0) return;
  // All or nothing: if the total is not covered, no single tax is paid. This message appears even
  // when notices are switched off, as that setting governs only the one for success.
  if (玩家().获取玩家钱财() < 总额) return 日志("赋税通知：您的钱不足，无法完成自动缴纳！");
  if (玩家().获取赋税自动缴纳通知状态()) 日志("赋税通知：赋税自动缴纳完成，共钱<color=black>{}</color>铢！", 总额);
  玩家().扣除玩家钱财(总额);
  赋税().结清赋税();
}
