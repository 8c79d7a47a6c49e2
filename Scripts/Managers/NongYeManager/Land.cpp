// The land market, and selling land back.

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr size_t 待售上限 = 20;
/// Offers are withdrawn only from a market that holds more than this.
constexpr size_t 待售保留数 = 10;

struct 待售合计 {
  int32_t 亩数 = 0;
  int64_t 价格 = 0;
};

待售合计 合计待售() {
  待售合计 合计;
  for (const 农业购买属性& 待售 : 农业().农业购买列表) {
    合计.亩数 += 待售.农田亩数;
    合计.价格 += 待售.总价格();
  }
  return 合计;
}

std::string 购买问题(int64_t 价格, int32_t 亩数) {
  return formatted("您确定要花费钱<color=black>{}</color>铢购买农田<color=black>{}</color>亩吗？", 价格, 亩数);
}

}  // namespace

void NongYeManager::农业购买刷新检测逻辑() {
  auto& 市场 = 农业().农业购买列表;
  // With 20 offers on the market the draw isn't made and no offer is added.
  if (市场.size() < 待售上限 && 随机数(0, 20) <= 3) 农业().新增随机农业购买();
  // The size is read again, so an offer added just above counts towards the 10 and may itself be
  // withdrawn.
  if (市场.size() > 待售保留数 && 随机数(0, 6) == 1) 移除(市场, &市场[随机位置(市场.size())]);
}

void NongYeManager::控制农业购买界面显示() {
  if (切换界面(农业购买界面)) return 生成农业购买列表();
  销毁农业购买列表();
  生成农业列表();
  刷新农业界面UI显示();
}

void NongYeManager::生成农业购买列表() {
  农业购买信息条预制体.fillList(农业购买列表父物体, 农业().农业购买列表, [this](信息条& 条, const 农业购买属性& 待售) {
    条.绑定(待售.序号, [this] { 农业购买界面_购买(); })
        .填写(地方().获取地方名称(待售.地方序号), 地方().获取地方农业值(待售.地方序号), 黑(待售.农田亩数) + "亩",
              黑(待售.总价格()) + "铢");
  });
}

void NongYeManager::销毁农业购买列表() { 农业购买列表父物体.clear(); }

void NongYeManager::农业购买界面_帮助() { 说明("农田购买介绍", "不定期刷新农田购买列表，您可在此列表购买农田。"); }

void NongYeManager::农业购买界面_购买() {
  // Kept until the confirmation, when 农业购买界面_购买逻辑 looks the offer up again by this number.
  预操作农业购买号 = 所选序号();
  确认(购买问题(农业().获取农业购买总价格(预操作农业购买号), 农业().获取农业购买亩数(预操作农业购买号)),
       [this] { 农业购买界面_购买逻辑(); });
}

void NongYeManager::农业购买界面_购买逻辑() {
  if (!农业().获取农业购买是否存在(预操作农业购买号)) return 提示("没有可购买的农田！");
  // Read before the deal is closed, because closing it takes the offer off the market and the
  // final message still needs the price.
  const int64_t 价格 = 农业().获取农业购买总价格(预操作农业购买号);
  if (!支付(价格)) return;
  农业().成交农业购买(预操作农业购买号);
  完成购买(价格);
}

void NongYeManager::农业购买界面_一键购买() {
  const 待售合计 合计 = 合计待售();
  if (合计.亩数 < 1) return 提示("没有可购买的农田！");
  确认(购买问题(合计.价格, 合计.亩数), [this] { 农业购买界面_一键购买逻辑(); });
}

void NongYeManager::农业购买界面_一键购买逻辑() {
  // The total is taken before the loop empties the market; afterwards it would be 0.
  const int64_t 价格 = 合计待售().价格;
  if (!支付(价格)) return;
  while (!农业().农业购买列表.empty()) 农业().成交农业购买(农业().农业购买列表.front().序号);
  完成购买(价格);
}

void NongYeManager::完成购买(int64_t 价格) {
  生成农业购买列表();
  提示("购买完成！钱-{}铢", 价格);
}

void NongYeManager::控制农业卖出界面显示() {
  if (!切换界面(农业卖出界面)) return 刷新农业详情界面UI显示();
  农业卖出界面_农田亩数输入框.set("");
  刷新农业卖出界面UI显示();
}

void NongYeManager::刷新农业卖出界面UI显示() {
  农业卖出界面_可卖出农田亩数显示.set("<color=black>{}</color>亩", 空闲亩数());
}

void NongYeManager::农业卖出界面_卖出() {
  // Held in 64 bits so that the price has room: 2000000 mu * 2100 is 4200000000, past the range of
  // int32_t.
  const int64_t 亩数 = 农业卖出界面_农田亩数输入框.amount32().value_or(0);
  if (亩数 < 1) return 提示("请输入农田亩数！");
  if (空闲亩数() < 1) return 提示("可卖出农田亩数不足！");
  确认(formatted("您确定要卖出<color=black>{}</color>亩农田吗？您将获得钱<color=black>{}</color>铢！", 亩数,
                 亩数 * 农田卖价),
       [this] { 农业卖出界面_卖出逻辑(); });
}

void NongYeManager::农业卖出界面_卖出逻辑() {
  const int64_t 亩数 = 农业卖出界面_农田亩数输入框.amount32().value_or(0);
  if (亩数 < 1) return 提示("请输入农田亩数！");
  // The question needs only one free mu; the full amount is tested here, before any land is
  // removed.
  if (空闲亩数() < 亩数) return 提示("可卖出农田亩数不足！");
  农业().移除农田亩数(预操作农业号, static_cast<int32_t>(亩数));
  玩家().增加玩家钱财(亩数 * 农田卖价, 收支序号::系统收入);
  // The panel is open at this point, so the call closes it and refreshes the details.
  控制农业卖出界面显示();
  // If the sale used up the plot, its details panel is closed as well.
  if (!农业().获取农业地方序号存在状态(预操作农业号)) 控制农业详情界面显示();
  提示("卖出完成！");
}
