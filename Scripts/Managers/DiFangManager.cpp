/*
 * Shows the list of places, the detail of one place, the journey to it and the funding of it.
 * Opening the detail panel stores the tapped place in 预操作地方序号, and the travel and funding methods
 * work on that stored number, so the detail panel has to come first. Paid actions run in two
 * halves: a public method checks and asks, and a private 逻辑 method runs on confirmation and takes
 * the money. The slow journey is a routine that advances frame by frame until it arrives or is
 * stopped.
 */
#include "Scripts/Managers/DiFangManager.h"

#include "Engine/Stage.h"
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Items/PlaceRow.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr char 调试键 = 'L';
constexpr float 路途秒数 = 5.0F;

/// The journey's title changes, round and round, each time the bar shows a multiple of this.
constexpr int32_t 标题间隔 = 20;
constexpr auto 路途标题表 = std::to_array<std::string_view>({"正在前往...", "正在前往.", "正在前往.."});

std::string 地方标题(int32_t 序号) {
  return 黑(地方().获取地方名称(序号)).append(DiFangData::返回郡国名称内容(地方().获取地方郡国序号(序号)));
}

// Shared by both ways of travelling. It charges nothing, so the fare has to be settled before the
// call.
void 到达(int32_t 序号) {
  玩家().设置玩家位置序号(序号);
  日志("地方通知：您已到达<color=black>{}</color>！", 地方().获取地方名称(序号));
  提示("您已达到此地！");
}

/// For trying out the late game: the key hands the whole realm to the player's faction.
void 检测调试键() {
  // The key counts only while the main screen is up, so a press on the start screen does not touch
  // the stores.
  if (!engine::Stage::Instance->keyWentDown(调试键) || !GameUIManager::Instance->游戏主界面.isShown()) return;
  for (地方属性& 此地 : 地方().地方数据列表) 此地.势力序号 = 玩家().获取玩家势力序号();
}

}  // namespace

DiFangManager::DiFangManager() { engine::Frames::Instance->everyFrame(检测调试键); }

// 切换界面 returns true when the call has opened the window. The list is built on opening and emptied
// on closing.
void DiFangManager::控制地方界面显示() { 切换界面(地方界面) ? 生成地方列表() : 销毁地方列表(); }

void DiFangManager::生成地方列表() {
  地方信息条预制体.fillList(地方列表父物体, 地方().地方数据列表, [this](信息条& 条, const 地方属性& 此地) {
    填写地方信息条(条.绑定(此地.序号, [this] { 控制地方详情界面显示(); }), 此地);
  });
}

void DiFangManager::销毁地方列表() { 地方列表父物体.clear(); }

void DiFangManager::控制地方详情界面显示() {
  // Closing the detail rebuilds the list behind it, so that its rows show what funding or travel
  // has changed meanwhile.
  if (!切换界面(地方详情界面)) return 生成地方列表();
  预操作地方序号 = 所选序号();
  刷新地方详情界面UI显示();
}

void DiFangManager::刷新地方详情界面UI显示() {
  const int32_t 归属 = 地方().获取地方势力序号(预操作地方序号);
  地方详情界面_旗帜显示.set(势力().获取势力名称(归属));
  地方详情界面_名称显示.set(地方标题(预操作地方序号));
  地方详情界面_人口显示.set("<color=black>{}</color>人", 地方().获取地方人口(预操作地方序号));
  地方详情界面_守军显示.set("<color=black>{}</color>人", 地方().获取地方守军(预操作地方序号));
  地方详情界面_农业值显示.set(地方().获取地方农业值(预操作地方序号));
  地方详情界面_商业值显示.set(地方().获取地方商业值(预操作地方序号));
  地方详情界面_民心值显示.set(地方().获取地方民心值(预操作地方序号));
  地方详情界面_关系显示.set(地方().获取地方关系值(预操作地方序号));
  地方详情界面_归属显示.set(势力().获取势力名称(归属));
  地方详情界面_归属显示.setColor(PlayerData::返回颜色代码(势力().获取势力颜色序号(归属)));
}

void DiFangManager::地方详情界面_前往此地() {
  if (玩家().获取玩家位置序号() == 预操作地方序号) return 提示("您当前已在此地，无需前往！");
  确认(formatted("您确定要花费<color=black>{}</color>铢前往<color=black>{}</color>吗？", 路费,
                 地方().获取地方名称(预操作地方序号)),
       [this] { 地方详情界面_前往此地逻辑(); });
}

void DiFangManager::地方详情界面_前往此地逻辑() {
  // Money and journey are tested here rather than before the question, because both can change
  // until the player answers. With 50 in hand the fare passes and leaves 0; with 49 it is refused.
  if (玩家().获取玩家钱财() < 路费) return 提示("您的钱不足！");
  if (正在前往状态) return 提示("已在路途中！");
  // The fare is taken at departure, which is why 地方前往过程界面_返程 has to give it back.
  玩家().扣除玩家钱财(路费);
  提示("开始前往，钱-{}铢！", 路费);
  启动前往过程逻辑();
}

void DiFangManager::启动前往过程逻辑() {
  正在前往状态 = true;
  地方前往过程界面.show();
  路途_.start(计算路途进度条协程());
}

engine::Frames::Step DiFangManager::计算路途进度条协程() {
  // 用时 lives inside the lambda, hence mutable, so each journey starts at 0. A step returns true to
  // be called again and false when it is done. Progress is drawn before the time is tested, so the
  // step that finds 5 seconds reached first draws the full bar and then arrives.
  return [this, 用时 = 0.0F](float 帧时长) mutable {
    显示路途进度(用时 / 路途秒数 * 100);
    if (用时 < 路途秒数) {
      用时 += 帧时长;
      return true;
    }
    到达(预操作地方序号);
    结束前往过程();
    return false;
  };
}

void DiFangManager::显示路途进度(float 百分比) {
  地方前往过程界面_路途进度条.set(百分比);
  const auto 读数 = static_cast<int32_t>(地方前往过程界面_路途进度条.value());
  // The title changes only at multiples of 20. A reading of 40 gives 40 / 20 = 2, the third title;
  // 60 gives 3 % 3 = 0, the first again; 45 leaves the title as it was. The test uses the slider's
  // value cut to a whole number.
  if (读数 % 标题间隔 != 0) return;
  地方前往过程界面_路途动态标题显示.set(路途标题表[static_cast<size_t>(读数 / 标题间隔) % 路途标题表.size()]);
}

// The common end of a journey, used on arrival, on turning back and on leaving the game. It does
// not refund the fare, since only turning back should.
void DiFangManager::结束前往过程() {
  路途_.stop();
  地方前往过程界面.hide();
  正在前往状态 = false;
}

void DiFangManager::地方前往过程界面_返程() {
  // Stops the routine before the refund, so that the journey cannot still arrive after its fare
  // was returned.
  结束前往过程();
  玩家().增加玩家钱财(路费, 收支序号::系统收入);
  提示("您已返程，钱+{}铢！", 路费);
}

// Unlike the slow way, this takes the fare even from a player who is already there.
void DiFangManager::地方详情界面_快速前往() {
  // Without the permission the question offers the way to get it instead of the trip; the player
  // has to choose fast travel again afterwards.
  if (!玩家().获取地方快速前往权限()) {
    return 确认(权限问题("快速前往", "快速前往可以省略路途但仍需支付路费！"), [this] { 获取地方快速前往权限逻辑(); });
  }
  确认(formatted("您确定要花费<color=black>{}</color>铢快速前往<color=black>{}</color>吗？", 路费,
                 地方().获取地方名称(预操作地方序号)),
       [this] { 地方详情界面_快速前往此地逻辑(); });
}

void DiFangManager::地方详情界面_快速前往此地逻辑() {
  if (支付(路费)) 到达(预操作地方序号);
}

void DiFangManager::获取地方快速前往权限逻辑() { RewardManager::Instance->SetID(奖励序号::快速前往); }

void DiFangManager::控制地方资助界面显示() {
  // Closing the funding panel redraws the detail panel, whose figures the funding may have raised.
  切换界面(地方资助界面) ? 刷新地方资助界面UI显示() : 刷新地方详情界面UI显示();
}

void DiFangManager::刷新地方资助界面UI显示() {
  地方资助界面_名称显示.set(地方标题(预操作地方序号));
  地方资助界面_关系值显示.set(地方().获取地方关系值(预操作地方序号));
  地方资助界面_农业值显示.set(地方().获取地方农业值(预操作地方序号));
  地方资助界面_商业值显示.set(地方().获取地方商业值(预操作地方序号));
  地方资助界面_数值选择框.set(0);
}

void DiFangManager::地方资助界面_资助(const 资助项目& 项目) {
  const int32_t 点数 = 所选资助点数();
  if (点数 == 0) return 提示("请选择提高的数值！");
  // The whole purchase must fit under the limit; it is not cut down to the room left. With a limit
  // of 100, a value of 90 accepts 10 points, while 95 refuses them.
  if ((地方().*项目.获取)(预操作地方序号) + 点数 > 项目.上限) return 提示("{}上限为{}！", 项目.数值名称, 项目.上限);
  确认(formatted("您确定要花费钱<color=black>{}</color>铢提高{}*<color=black>{}</color>吗？", 点数 * 项目.每点费用,
                 项目.数值名称, 点数),
       [this, 项目] { 地方资助界面_资助逻辑(项目); });
}

void DiFangManager::地方资助界面_资助逻辑(const 资助项目& 项目) {
  const int32_t 点数 = 所选资助点数();
  // The points are widened before multiplying, so the price is computed in 64 bits. If 支付 returns
  // false, nothing is raised.
  if (!支付(int64_t{点数} * 项目.每点费用)) return;
  (地方().*项目.增加)(预操作地方序号, 点数);
  // Also puts the choice back to 0, so the next funding needs a fresh selection.
  刷新地方资助界面UI显示();
  提示("资助{}完成！{}+{}", 项目.名称, 项目.数值名称, 点数);
}

void DiFangManager::地方人口增长逻辑() {
  // Each place gets its own random growth, and no upper limit is applied here.
  for (地方属性& 此地 : 地方().地方数据列表) 此地.人口 += 随机数(5, 15);
}
