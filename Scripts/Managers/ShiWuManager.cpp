/*
 * Handles affairs in two lists, those on offer and those taken, with templates that serve both
 * record types through the 剩余期限 overloads. Clicking a row opens a detail panel, which keeps the
 * row's number in 预操作事务号 or 预操作事务接取号; taking, finishing, dropping and finding an affair all go by
 * that number. Records change first and the panels are rebuilt from the lists afterwards. Each
 * turn 事务随机刷新逻辑 shortens the deadlines, removes what has run out and may add an offer.
 */
#include "Scripts/Managers/ShiWuManager.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr size_t 待接数量上限 = 5;
constexpr int32_t 接取期限 = 18;

// An offer and a taken affair differ only in what their deadline is for.

int32_t 剩余期限(const 事务接取属性& 记录) { return 记录.剩余接取期限; }
int32_t 剩余期限(const 事务属性& 记录) { return 记录.剩余完成期限; }

template <class 记录类型>
void 添加信息条(const std::vector<记录类型>& 列表, const engine::Template<信息条>& 预制体, engine::List& 父物体,
                const engine::Action& 处理) {
  // The callback holds its own copy of the action, so it doesn't refer back to the caller's
  // temporary.
  预制体.fillList(父物体, 列表, [处理](信息条& 条, const 记录类型& 记录) {
    条.绑定(记录.序号, 处理)
        .填写(记录.序号, ShiWuData::返回事务类型名称(记录.类型序号), 地方().获取地方名称(记录.地方序号),
              formatted("<color=black>{}</color>旬", 剩余期限(记录)));
  });
}

template <class 记录类型>
void 填写详情(事务详情& 详情, const std::vector<记录类型>& 列表, int32_t 序号) {
  const 记录类型* 记录 = 查找(列表, 序号);
  // A number that is no longer in the list leaves the texts as they were.
  if (!记录) return;
  详情.事务序号显示.set(序号);
  详情.事务类型显示.set(ShiWuData::返回事务类型名称(记录->类型序号));
  详情.事务地点显示.set(地方().获取地方名称(记录->地方序号));
  详情.事务条件显示.set("{}*{}", ShiWuData::返回事务属性名称(记录->属性序号), 记录->属性要求值);
  详情.事务奖励显示.set("<color=black>{}</color>铢", 记录->铜钱奖励);
  详情.剩余期限显示.set("<color=black>{}</color>旬", 剩余期限(*记录));
}

// The member pointer tells which deadline to count, as the two record types name theirs
// differently. A record goes in the turn its count reaches 0: a 1 becomes 0 and is erased at once.
template <class 记录类型>
void 期限递减(std::vector<记录类型>& 列表, 整数 记录类型::*期限) {
  for (记录类型& 记录 : 列表) 记录.*期限 -= 1;
  std::erase_if(列表, [期限](const 记录类型& 记录) { return 记录.*期限 <= 0; });
}

}  // namespace

void ShiWuManager::控制事务界面显示() {
  if (切换界面(事务界面)) return 刷新事务界面UI显示();
  销毁事务列表();
  刷新红点();
}

void ShiWuManager::刷新事务界面UI显示() {
  事务接取界面_事务接取红点显示.setShown(!事务().事务接取列表.empty());
  生成事务列表();
}

void ShiWuManager::生成事务列表() {
  添加信息条(事务().事务列表, 事务信息条预制体, 事务列表父物体, [this] { 控制事务详情界面显示(); });
}

void ShiWuManager::销毁事务列表() { 事务列表父物体.clear(); }

void ShiWuManager::控制事务详情界面显示() {
  if (!切换界面(事务详情界面)) return 生成事务列表();
  预操作事务号 = 所选序号();
  刷新事务详情界面UI显示();
}

void ShiWuManager::刷新事务详情界面UI显示() { 填写详情(事务详情界面, 事务().事务列表, 预操作事务号); }

void ShiWuManager::事务详情界面_完成任务() {
  if (玩家().获取玩家位置序号() != 事务().获取事务地方序号(预操作事务号)) return 提示("您需前往指定地方完成事务！");
  const int32_t 点数 = 玩家().获取玩家属性点数(事务().获取事务属性序号(预操作事务号));
  // Points equal to the requirement are enough.
  if (点数 < 事务().获取事务属性要求值(预操作事务号)) return 提示("属性不足，无法完成！");

  // Copied out first, because the log line below needs the sum after the record has been deleted.
  const int32_t 奖励 = 事务().获取事务铜钱奖励(预操作事务号);
  玩家().增加玩家钱财(奖励, 收支序号::其他收入);
  // Deleted before the panel is toggled, since that rebuilds the rows from 事务列表 and would
  // otherwise list the finished affair again.
  事务().删除事务(预操作事务号);
  控制事务详情界面显示();
  提示("事务完成！");
  日志("事务通知：事务完成，钱+<color=black>{}</color>铢！", 奖励);
}

void ShiWuManager::事务详情界面_放弃任务() {
  确认("您确定要放弃事务吗？", [this] { 事务详情界面_放弃任务逻辑(); });
}

void ShiWuManager::事务详情界面_放弃任务逻辑() {
  事务().删除事务(预操作事务号);
  控制事务详情界面显示();
  提示("放弃完成！");
}

void ShiWuManager::事务详情界面_快速查找() {
  确认("您确定要快速查找此地点吗？", [this] { 事务详情界面_快速查找逻辑(); });
}

void ShiWuManager::事务详情界面_快速查找逻辑() {
  // The number is set before the place panels are called. The detail panel is toggled ahead of the
  // affairs panel because leaving it fills the list again, and the second toggle then clears those
  // rows.
  GameUIManager::Instance->统一序号 = 事务().获取事务地方序号(预操作事务号);
  控制事务详情界面显示();
  控制事务界面显示();
  DiFangManager::Instance->控制地方界面显示();
  DiFangManager::Instance->控制地方详情界面显示();
  提示("快速查找完成！");
}

void ShiWuManager::控制事务接取界面显示() {
  if (切换界面(事务接取界面)) return 生成事务接取列表();
  销毁事务接取列表();
  // An affair taken meanwhile belongs in the list of the panel behind, and the red dot may have to
  // go.
  刷新事务界面UI显示();
}

void ShiWuManager::生成事务接取列表() {
  添加信息条(事务().事务接取列表, 事务接取信息条预制体, 事务接取列表父物体, [this] { 控制事务接取详情界面显示(); });
}

void ShiWuManager::销毁事务接取列表() { 事务接取列表父物体.clear(); }

void ShiWuManager::控制事务接取详情界面显示() {
  if (!切换界面(事务接取详情界面)) return 生成事务接取列表();
  预操作事务接取号 = 所选序号();
  刷新事务接取详情界面UI显示();
}

void ShiWuManager::刷新事务接取详情界面UI显示() { 填写详情(事务接取详情界面, 事务().事务接取列表, 预操作事务接取号); }

void ShiWuManager::事务接取详情界面_接取() {
  确认("您确定要接取此事务吗？", [this] { 事务接取详情界面_接取逻辑(); });
}

void ShiWuManager::事务接取详情界面_接取逻辑() {
  if (事务().接取事务(预操作事务接取号)) 提示("接取完成！");
  // Runs whether or not the affair could be taken; only the message depends on success.
  控制事务接取详情界面显示();
}

void ShiWuManager::事务随机刷新逻辑() {
  期限递减(事务().事务列表, &事务属性::剩余完成期限);
  期限递减(事务().事务接取列表, &事务接取属性::剩余接取期限);
  // Expired offers are gone by now, so their slots can be filled in the same turn. With five
  // offers waiting, no draw is made at all; otherwise only a 0 lets a new one through.
  if (事务().事务接取列表.size() >= 待接数量上限 || 随机数(0, 5) != 0) return;

  const int32_t 类型 = 随机数(1, std::ssize(事务类型表) + 1);
  const int32_t 地点 = 随机地方序号();
  const int32_t 要求值 = 随机数(10, 31);
  const int32_t 奖励 = 随机数(180, 301);
  // The attribute follows from the type instead of being drawn. The new offer misses this turn's
  // countdown, so it starts with its full 18.
  事务().新增事务接取(类型, 地点, ShiWuData::返回事务属性序号(类型), 要求值, 奖励, 接取期限);
  日志("事务通知：有新的事务可接取！");
}
