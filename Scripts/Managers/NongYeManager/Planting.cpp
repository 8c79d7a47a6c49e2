// Planting part of a plot, the rest of it, or every plot at once.

#include <algorithm>

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/AutoFeatures.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

std::string 农时内容() {
  const int32_t 月 = 日期().获取日期月();
  std::string 各名称;
  for (const 农作物& 作物 : 农作物表) {
    if (作物.种植月份.包含(月)) 各名称 += (各名称.empty() ? "" : "、") + 黑(作物.名称);
  }
  return formatted("当前为<color=black>{}</color>月，{}。", 月,
                   各名称.empty() ? "没有可种植的农作物" : "可种植" + 各名称);
}

/// Whether the choice is a crop in its season; if not, says so.
bool 通过农时检测(int32_t 作物) {
  if (农业().获取农业农作物当前可否种植状态(作物)) return true;
  提示(作物 == 0 ? "请选择农作物！" : "此农作物当前月份不可种植！");
  return false;
}

int64_t 种植费用(int32_t 作物, int64_t 亩数) { return 亩数 * NongYeData::获取农业农作物成本(作物); }

std::string 种植问题(int32_t 作物, int64_t 亩数) {
  return formatted("您确定要花费钱<color=black>{}</color>铢种植<color=black>{}</color>亩<color=black>{}</color>吗？",
                   种植费用(作物, 亩数), 亩数, NongYeData::返回农业农作物名称(作物));
}

/// `总亩数` includes what already grows on the plot, which starts its months over.
void 播种(int32_t 地方序号, int32_t 作物, int32_t 总亩数) {
  农业().设置农业农作物序号(地方序号, 作物);
  农业().设置农业农作物已种植亩数(地方序号, 总亩数);
  农业().设置农业种植状态(地方序号, true);
  农业().设置农业农作物剩余成熟月份(地方序号, NongYeData::获取农业农作物成熟周期月份(作物));
}

}  // namespace

void NongYeManager::控制农业详情种植界面显示() {
  // The same call opens and closes: on closing it refreshes the details, on opening it resets the
  // fields.
  if (!切换界面(农业详情种植界面)) return 刷新农业详情界面UI显示();
  农业详情种植界面_农时显示.set(农时内容());
  农业详情种植界面_可种植亩数显示.set("<color=black>{}</color>亩", 空闲亩数());
  农业详情种植界面_农作物选择框.set(0);
  农业详情种植界面_农田亩数输入框.set("");
}

void NongYeManager::农业详情种植界面_种植() {
  const int32_t 作物 = 农业详情种植界面_农作物选择框.value();
  const int64_t 亩数 = 农业详情种植界面_农田亩数输入框.amount32().value_or(0);
  if (!通过农时检测(作物)) return;
  if (亩数 <= 0) return 提示("请输入农田亩数！");
  确认(种植问题(作物, 亩数), [this] { 农业详情种植界面_种植逻辑(); });
}

void NongYeManager::农业详情种植界面_种植逻辑() {
  const int64_t 亩数 = 农业详情种植界面_农田亩数输入框.amount32().value_or(0);
  // A refused planting leaves the panel open with the input as it was; a successful one toggles it
  // shut.
  if (种植(农业详情种植界面_农作物选择框.value(), 亩数)) 控制农业详情种植界面显示();
}

void NongYeManager::控制农业详情全部种植界面显示() {
  if (!切换界面(农业详情全部种植界面)) return 刷新农业详情界面UI显示();
  农业详情全部种植界面_农时显示.set(农时内容());
  农业详情全部种植界面_农作物选择框.set(0);
}

void NongYeManager::农业详情全部种植界面_种植() {
  const int32_t 作物 = 农业详情全部种植界面_农作物选择框.value();
  if (!通过农时检测(作物)) return;
  // Without this, a fully planted plot would lead to a question about planting 0 mu.
  if (空闲亩数() <= 0) return 提示("可种植农田亩数不足！");
  确认(种植问题(作物, 空闲亩数()), [this] { 农业详情全部种植界面_种植逻辑(); });
}

void NongYeManager::农业详情全部种植界面_种植逻辑() {
  if (种植(农业详情全部种植界面_农作物选择框.value(), 空闲亩数())) 控制农业详情全部种植界面显示();
}

// Season and a positive amount are for the callers to check first. This tests money, free land and
// the crop already growing, in that order, and changes nothing unless all three pass.
bool NongYeManager::种植(int32_t 作物, int64_t 亩数) {
  const int64_t 费用 = 种植费用(作物, 亩数);
  const int32_t 现有作物 = 农业().获取农业农作物序号(预操作农业号);
  if (玩家().获取玩家钱财() < 费用) {
    提示("您的钱不足！");
  } else if (亩数 > 空闲亩数()) {
    提示("可种植农田亩数不足！");
  } else if (农业().获取农业种植状态(预操作农业号) && 现有作物 != 作物) {
    // A plot has a single crop number and one count of months, so a second crop would overwrite
    // the first.
    提示("同一地方农田农作物需一致，请选择{}！", NongYeData::返回农业农作物名称(现有作物));
  } else {
    玩家().扣除玩家钱财(费用);
    // The setter takes a total: with 10 mu growing and 5 more planted, 播种 gets 15.
    播种(预操作农业号, 作物, 农业().获取农业农作物已种植亩数(预操作农业号) + static_cast<int32_t>(亩数));
    提示("种植完成！");
    return true;
  }
  return false;
}

void NongYeManager::农业界面_一键种植() {
  // With the permission the panel opens at once; without it the player is asked, and agreeing
  // passes the reward's number to RewardManager.
  if (玩家().获取玩家农业一键种植权限()) return 控制农业一键种植界面显示();
  确认(权限问题("一键种植"), [this] { 获取玩家农业一键种植权限逻辑(); });
}

void NongYeManager::获取玩家农业一键种植权限逻辑() { RewardManager::Instance->SetID(奖励序号::一键种植); }

void NongYeManager::控制农业一键种植界面显示() {
  if (!切换界面(农业一键种植界面)) return 生成农业列表();
  农业一键种植界面_农时显示.set(农时内容());
  农业一键种植界面_农作物选择框.set(0);
}

void NongYeManager::农业一键种植界面_一键种植() {
  const int32_t 作物 = 农业一键种植界面_农作物选择框.value();
  const int32_t 总亩数 = 农业().获取农业农田总亩数();
  const auto& 各农田 = 农业().农业列表;
  if (!通过农时检测(作物)) return;
  if (总亩数 <= 0) return 提示("您没有农田！");
  // One plot in growth blocks them all, because 播种 would overwrite its crop and restart its
  // months.
  if (std::any_of(各农田.begin(), 各农田.end(), [](const 农业属性& 农田) { return 农田.种植状态; }))
    return 提示("有农田处于种植状态！");
  确认(种植问题(作物, 总亩数), [this] { 农业一键种植界面_一键种植逻辑(); });
}

void NongYeManager::农业一键种植界面_一键种植逻辑() {
  const int32_t 作物 = 农业一键种植界面_农作物选择框.value();
  // One payment covers every plot before any is sown, so a refusal leaves all of them unplanted.
  if (!支付(种植费用(作物, 农业().获取农业农田总亩数()))) return;
  for (const 农业属性& 农田 : 农业().农业列表) 播种(农田.地方序号, 作物, 农田.拥有农田亩数);
  提示("一键种植完成！");
}
