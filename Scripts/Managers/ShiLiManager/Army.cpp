/*
 * Recruits and disbands troops and moves them between the mobile army and the garrisons of places.
 * Recruits are taken out of the population and the disbanded return to it, while a move between
 * army and garrison leaves the population alone. Each action asks first and then, on confirmation,
 * reads the amount again, tests it against the limit, pays where there is a price, and only then
 * changes the numbers.
 */
#include "Scripts/Managers/ShiLiManager.h"

#include <algorithm>

#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/ShiLiManager/OwnFaction.h"

namespace {

/// Takes the recruits from the places in proportion to their people; what rounding leaves, from the most populous.
/// The troop cap keeps their number well below the population.
void 势力比例募兵逻辑(int64_t 人数) {
  // Taken before anyone is drafted, so every share is measured against the same total.
  const int64_t 总人口 = 势力().获取势力总人口(本势力());
  std::vector<地方属性*> 郡国 = 本势力郡国();
  // Puts the largest places first for the second pass; places of equal size keep their order.
  std::stable_sort(郡国.begin(), 郡国.end(),
                   [](const 地方属性* 甲, const 地方属性* 乙) { return 甲->人口 > 乙->人口; });
  int64_t 余数 = 人数;
  const auto 征发 = [&余数](地方属性& 此地, int64_t 份额) {
    此地.人口 -= 份额;
    余数 -= 份额;
  };
  // Division rounds down: 10 recruits from places of 50000, 30000 and 25000 people make 4, 2 and
  // 2, which leaves 2.
  for (地方属性* 此地 : 郡国) 征发(*此地, 人数 * 此地->人口 / 总人口);
  // In that example the largest place gives the last 2 and the others 0. The minimum keeps a place
  // from giving more people than it has.
  for (地方属性* 此地 : 郡国) 征发(*此地, std::min<int64_t>(余数, 此地->人口));
}

/// Gives each place an equal share of the disbanded, and the first few one more.
void 势力均匀裁兵逻辑(int64_t 人数) {
  const std::vector<地方属性*> 郡国 = 本势力郡国();
  const int64_t 郡国数量 = std::ssize(郡国);
  int64_t 位次 = 0;
  // 11 men over 3 places give 3 each and one more to the first two, so 4, 4 and 3. Without places
  // the body, and with it the division, doesn't run.
  for (地方属性* 此地 : 郡国) 此地->人口 += 人数 / 郡国数量 + (位次++ < 人数 % 郡国数量 ? 1 : 0);
}

}  // namespace

void ShiLiManager::控制势力军事界面显示() {
  // Stands before the toggle, so a player who fails it doesn't change the panel at all.
  if (!通过皇帝检测()) return;
  if (切换界面(势力军事界面)) return 刷新势力军事界面UI显示();
  刷新势力界面UI显示();
}

void ShiLiManager::刷新势力军事界面UI显示() {
  const int32_t 序号 = 本势力();
  势力军事界面_总兵力显示.set("<color=black>{}</color>人", 势力().获取势力总兵力(序号));
  势力军事界面_兵力上限显示.set("<color=black>{}</color>人", 势力().获取势力兵力上限(序号));
  势力军事界面_可招募兵力显示.set("<color=black>{}</color>人", 势力().获取势力可招募兵力(序号));
  势力军事界面_可调动兵力显示.set("<color=black>{}</color>人", 势力().获取势力可调动兵力(序号));
  势力军事界面_地方守军显示.set("<color=black>{}</color>人", 势力().获取势力地方守军(序号));
  势力军事界面_钱财消耗显示.set("<color=black>{}</color>铢", 势力().获取势力兵力每月钱消耗(序号));
  势力军事界面_粮食消耗显示.set("<color=black>{}</color>斤", 势力().获取势力兵力每旬粮消耗(序号));
  势力军事界面_预计钱财可消耗月数显示.set("<color=black>{}</color>个月", 势力().获取势力钱预计支撑月数(序号));
  势力军事界面_预计粮食可消耗月数显示.set("<color=black>{}</color>个月", 势力().获取势力粮预计支撑月数(序号));
}

void ShiLiManager::控制势力军事兵力招募界面显示() {
  if (切换界面(势力军事兵力招募界面)) return 刷新势力军事兵力招募界面UI显示();
  刷新势力军事界面UI显示();
}

void ShiLiManager::刷新势力军事兵力招募界面UI显示() {
  势力军事兵力招募界面_势力钱财显示.set("<color=black>{}</color>铢", 势力().获取势力钱财(本势力()));
  势力军事兵力招募界面_可招募兵力显示.set("<color=black>{}</color>人", 势力().获取势力可招募兵力(本势力()));
  势力军事兵力招募界面_可调动兵力显示.set("<color=black>{}</color>人", 势力().获取势力可调动兵力(本势力()));
  // Clearing the amount after each action keeps a second press from repeating it.
  势力军事兵力招募界面_兵力输入框.set("");
}

void ShiLiManager::势力军事兵力招募界面_招募() {
  // Empty or unreadable input counts as 0 and is turned away below.
  const int64_t 人数 = 势力军事兵力招募界面_兵力输入框.amount64().value_or(0);
  if (人数 <= 0) return 提示("请输入招募人数！");
  确认(formatted("您确定要花费势力钱<color=black>{}</color>铢招募<color=black>{}</color>人吗？", 人数 * 招募单价, 人数),
       [this] { 势力军事兵力招募界面_招募逻辑(); });
}

void ShiLiManager::势力军事兵力招募界面_招募逻辑() {
  const int64_t 人数 = 势力军事兵力招募界面_兵力输入框.amount64().value_or(0);
  // The limit is tested after the question but before the payment, so a refusal costs nothing.
  if (人数 > 势力().获取势力可招募兵力(本势力())) return 提示("不可超出兵力上限！");
  // The treasury must pay before troops and population change; if it can't, both stay as they
  // were.
  if (!国库支付钱财(人数 * 招募单价)) return;
  增加可调动兵力(人数);
  势力比例募兵逻辑(人数);
  提示("招募完成！");
  刷新势力军事兵力招募界面UI显示();
}

void ShiLiManager::势力军事兵力招募界面_裁撤() {
  const int64_t 人数 = 势力军事兵力招募界面_兵力输入框.amount64().value_or(0);
  if (人数 <= 0) return 提示("请输入裁撤人数！");
  确认(formatted("您确定要花费势力钱<color=black>{}</color>铢裁撤<color=black>{}</color>人吗？", 人数 * 裁撤单价, 人数),
       [this] { 势力军事兵力招募界面_裁撤逻辑(); });
}

void ShiLiManager::势力军事兵力招募界面_裁撤逻辑() {
  const int64_t 人数 = 势力军事兵力招募界面_兵力输入框.amount64().value_or(0);
  // Garrison men don't count here, even though they belong to the faction's troops.
  if (势力().获取势力可调动兵力(本势力()) < 人数) return 提示("可调动兵力不足！");
  if (!国库支付钱财(人数 * 裁撤单价)) return;
  // The men leave the army here and rejoin the population in the next step; the two belong
  // together, or people would be lost.
  增加可调动兵力(-人数);
  势力均匀裁兵逻辑(人数);
  提示("裁撤完成！");
  刷新势力军事兵力招募界面UI显示();
}

void ShiLiManager::控制势力军事兵力调动界面显示() {
  if (切换界面(势力军事兵力调动界面)) return 生成势力军事兵力调动列表();
  销毁势力军事兵力调动列表();
  刷新势力军事界面UI显示();
}

void ShiLiManager::生成势力军事兵力调动列表() {
  // Only places held by the player's own faction can take or give troops.
  auto 郡国 = 筛选(地方().地方数据列表, [](const 地方属性& 此地) { return 此地.势力序号 == 本势力(); });
  势力军事兵力调动信息条预制体.fillList(势力军事兵力调动列表父物体, std::move(郡国),
                                        [this](信息条& 条, const 地方属性& 此地) {
                                          条.绑定(此地.序号, [this] {
                                              控制势力军事兵力调动详情界面显示();
                                            }).填写(此地.名称, formatted("<color=black>{}</color>人", 此地.守军));
                                        });
}

void ShiLiManager::销毁势力军事兵力调动列表() { 势力军事兵力调动列表父物体.clear(); }

void ShiLiManager::控制势力军事兵力调动详情界面显示() {
  // Closing rebuilds the list, whose rows would otherwise still show the old garrisons.
  if (!切换界面(势力军事兵力调动详情界面)) return 生成势力军事兵力调动列表();
  // Has to be stored before the refresh, which looks up the place by it.
  预操作势力兵力调动号 = 所选序号();
  刷新势力军事兵力调动详情界面UI显示();
}

void ShiLiManager::刷新势力军事兵力调动详情界面UI显示() {
  势力军事兵力调动详情界面_郡国名称显示.set(地方().获取地方名称(预操作势力兵力调动号));
  势力军事兵力调动详情界面_郡国守军显示.set("<color=black>{}</color>人", 地方().获取地方守军(预操作势力兵力调动号));
  势力军事兵力调动详情界面_可调动兵力显示.set("<color=black>{}</color>人", 势力().获取势力可调动兵力(本势力()));
  势力军事兵力调动详情界面_兵力输入框.set("");
}

void ShiLiManager::势力军事兵力调动详情界面_转为守军() {
  const int64_t 人数 = 势力军事兵力调动详情界面_兵力输入框.amount64().value_or(0);
  if (人数 <= 0) return 提示("请输入兵力人数！");
  确认(formatted("您确定要将可调动兵力<color=black>{}</color>人转为守军吗？", 人数),
       [this] { 势力军事兵力调动详情界面_转为守军逻辑(); });
}

void ShiLiManager::势力军事兵力调动详情界面_转为守军逻辑() {
  const int64_t 人数 = 势力军事兵力调动详情界面_兵力输入框.amount64().value_or(0);
  // Each direction tests the side it draws from: the mobile troops here, the garrison in the
  // opposite move.
  if (势力().获取势力可调动兵力(本势力()) < 人数) return 提示("可调动兵力不足！");
  调入守军(人数);
}

void ShiLiManager::势力军事兵力调动详情界面_转为可调动兵力() {
  const int64_t 人数 = 势力军事兵力调动详情界面_兵力输入框.amount64().value_or(0);
  if (人数 <= 0) return 提示("请输入兵力人数！");
  确认(formatted("您确定要将守军<color=black>{}</color>人转为可调动兵力吗？", 人数),
       [this] { 势力军事兵力调动详情界面_转为可调动兵力逻辑(); });
}

void ShiLiManager::势力军事兵力调动详情界面_转为可调动兵力逻辑() {
  const int64_t 人数 = 势力军事兵力调动详情界面_兵力输入框.amount64().value_or(0);
  if (地方().获取地方守军(预操作势力兵力调动号) < 人数) return 提示("守军兵力不足！");
  调入守军(-人数);
}

// Whatever one side loses the other gains, so the sum stays the same: 100 takes 100 from the
// mobile troops and adds 100 to the garrison, and -100 does the reverse. Callers must have tested
// the side that gives.
void ShiLiManager::调入守军(int64_t 人数) {
  增加可调动兵力(-人数);
  地方().设置地方守军(预操作势力兵力调动号, 地方().获取地方守军(预操作势力兵力调动号) + 人数);
  刷新势力军事兵力调动详情界面UI显示();
  提示("调动完成！");
}
