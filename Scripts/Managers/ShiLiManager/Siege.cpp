/*
 * Runs a siege from the list of targets through rounds of fighting to the final bill. The clicked
 * place is kept in 预操作势力攻城号, the opening costs are taken once, and 攻城界面_我军伤亡人数 adds up the losses
 * over the rounds. A round leads to another one, to victory or to defeat. Victory, defeat and
 * giving up alike toggle the detail panel and then settle the bill through 攻城消耗结算逻辑.
 */
#include "Scripts/Managers/ShiLiManager.h"

#include <algorithm>

#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

constexpr int64_t 所需兵力倍数 = 3;
constexpr int64_t 准备钱财 = 100'000;
constexpr int64_t 每人准备粮食 = 30;

int64_t 我军兵力() { return 势力().获取势力可调动兵力(本势力()); }

// Follows the movable troops at the moment of the call: 2,000 men need 2,000 * 30 = 60,000.
int64_t 准备粮食() { return 我军兵力() * 每人准备粮食; }

}  // namespace

void ShiLiManager::控制势力攻城界面显示() {
  if (切换界面(势力攻城界面)) return 生成势力攻城列表();
  销毁势力攻城列表();
  刷新势力军事界面UI显示();
}

void ShiLiManager::生成势力攻城列表() {
  auto 他处 = 筛选(地方().地方数据列表, [](const 地方属性& 此地) { return 此地.势力序号 != 本势力(); });
  势力攻城信息条预制体.fillList(势力攻城列表父物体, std::move(他处), [this](信息条& 条, const 地方属性& 此地) {
    条.绑定(此地.序号, [this] { 势力攻城界面_攻城(); });
    条.填写(此地.名称, formatted("<color=black>{}</color>人", 此地.守军), 势力().获取势力名称(此地.势力序号));
    条.单元格.back().setColor(PlayerData::返回颜色代码(势力().获取势力颜色序号(此地.势力序号)));
  });
}

void ShiLiManager::销毁势力攻城列表() { 势力攻城列表父物体.clear(); }

void ShiLiManager::势力攻城界面_攻城() {
  预操作势力攻城号 = 所选序号();
  确认(
      formatted(
          "您确定要攻城吗？前期准备费用需钱<color=black>10万</color>铢，粮<color=black>{}</color>斤，粮需求斤数为(可调动兵力*{})，战斗结束后每伤亡1人需支出抚恤<color=black>{}</color>铢，请注意钱粮消耗，我方兵力为可调动兵力，当前兵力：<color=black>{}</color>人！",
          准备粮食(), 每人准备粮食, 抚恤单价, 我军兵力()),
      [this] { 势力攻城界面_攻城逻辑(); });
}

void ShiLiManager::势力攻城界面_攻城逻辑() {
  // A garrison of 1,000 asks for 3,000 men, and exactly 3,000 will do.
  const int64_t 所需兵力 = 地方().获取地方守军(预操作势力攻城号) * 所需兵力倍数;
  if (我军兵力() < 所需兵力) return 提示("兵力需达到{}人（守军三倍兵力）！", 所需兵力);
  // The money is taken only once the grain is sure too.
  if (势力().获取势力钱财(本势力()) < 准备钱财) return 提示("势力钱不足！");
  // This call both tests and takes the grain, so it has to be the last of the checks: a refusal up
  // to here has cost nothing.
  if (!国库支付粮食(准备粮食())) return;
  势力().扣除势力钱财(本势力(), 准备钱财);
  // The count outlives a siege. Without this reset the next bill would include the dead of the one
  // before.
  攻城界面_我军伤亡人数 = 0;
  控制势力攻城详情界面显示();
  提示("战斗开始！");
}

void ShiLiManager::控制势力攻城详情界面显示() {
  if (切换界面(势力攻城详情界面)) return 刷新势力攻城详情界面UI显示();
  生成势力攻城列表();
}

void ShiLiManager::刷新势力攻城详情界面UI显示() {
  势力攻城详情界面_郡国名称显示.set(地方().获取地方名称(预操作势力攻城号));
  势力攻城详情界面_郡国守军显示.set("<color=black>{}</color>人", 地方().获取地方守军(预操作势力攻城号));
  势力攻城详情界面_我军兵力显示.set("<color=black>{}</color>人", 我军兵力());
}

// The attacker bleeds first: an army that is wiped out does the garrison no harm.
void ShiLiManager::势力攻城详情界面_攻城() {
  // Capped at the men who are left: with 300 men and a draw of 650, 300 fall. The army never drops
  // below 0 here, and only real losses are paid for.
  const int64_t 伤亡 = std::min<int64_t>(随机数(500, 901), 我军兵力());
  攻城界面_我军伤亡人数 += 伤亡;
  增加可调动兵力(-伤亡);
  if (我军兵力() == 0) return 结束攻城("兵力耗尽，战斗失败！");

  // The floor of 0 makes the victory test below exact: 150 defenders against a draw of 300 leave
  // 0, not -150.
  const int64_t 守军 = std::max<int64_t>(地方().获取地方守军(预操作势力攻城号) - 随机数(200, 401), 0);
  地方().设置地方守军(预操作势力攻城号, 守军);
  if (守军 == 0) return 攻城胜利();
  刷新势力攻城详情界面UI显示();
  提示("进攻成功！");
}

void ShiLiManager::势力攻城详情界面_放弃() { 结束攻城("战斗放弃！"); }

void ShiLiManager::攻城胜利() {
  // The owner changes before the panel is toggled, because that rebuilds the target list, which
  // leaves out the faction's own places.
  地方().设置地方势力序号(预操作势力攻城号, 本势力());
  控制势力攻城详情界面显示();
  提示("战斗胜利！");
  日志("势力通知：<color=black>{}</color>之战胜利！", 地方().获取地方名称(预操作势力攻城号));
  GameUIManager::Instance->系统提示("您已拥有此地，请及时任命太守！同时需注意钱粮消耗，避免因频繁攻城导致钱粮空虚！");
  攻城消耗结算逻辑();
}

void ShiLiManager::结束攻城(std::string_view 结果) {
  控制势力攻城详情界面显示();
  提示(结果);
  攻城消耗结算逻辑();
}

// Paid in full, even into debt.
void ShiLiManager::攻城消耗结算逻辑() {
  // Giving up before the first round brings neither a payment nor a log line.
  if (攻城界面_我军伤亡人数 == 0) return;
  const int64_t 抚恤 = 攻城界面_我军伤亡人数 * 抚恤单价;
  势力().扣除势力钱财(本势力(), 抚恤);
  日志("战斗消耗：本次我军伤亡<color=black>{}</color>人，势力支出抚恤<color=black>{}</color>铢！",
       攻城界面_我军伤亡人数, 抚恤);
}
