// Growth, the harvest and its tax in kind.

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr double 田赋税率 = 0.0333;
constexpr int32_t 每斤加成所需农业值 = 5;

/// What all the plots that ripen in one turn bring in.
struct 收成 {
  int32_t 亩数 = 0;
  /// Jin of each crop, in the order of `农作物表`.
  std::array<int64_t, 农作物表.size()> 斤数{};

  int64_t 总斤数() const {
    int64_t 总数 = 0;
    for (const int64_t 数量 : 斤数) 总数 += 数量;
    return 总数;
  }
};

void 收割(农业属性& 农田, 收成& 本旬) {
  const 农作物 作物 = 查表(农作物表, 农田.农作物序号);
  const int64_t 亩产 = 随机数(作物.亩产下限, 作物.亩产上限);
  // The bonus is for the plot, whatever its size.
  const int32_t 加成 = 地方().获取地方农业值(农田.地方序号) / 每斤加成所需农业值;
  本旬.斤数[static_cast<size_t>(农田.农作物序号 - 1)] += 加成 + 农田.已种植农田亩数 * 亩产;
  本旬.亩数 += 农田.已种植农田亩数;
  农田 = {.地方序号 = 农田.地方序号, .拥有农田亩数 = 农田.拥有农田亩数};
}

/// Takes the tax out of each crop, and returns the jin taken.
int64_t 缴纳田赋(收成& 本旬) {
  const int64_t 税前斤数 = 本旬.总斤数();
  for (int64_t& 斤数 : 本旬.斤数) 斤数 -= static_cast<int64_t>(static_cast<double>(斤数) * 田赋税率);
  return 税前斤数 - 本旬.总斤数();
}

std::string 收获通知(const 收成& 本旬, int64_t 田赋) {
  std::string 各作物;
  for (size_t i = 0; i < 农作物表.size(); ++i)
    各作物 += formatted("{}{}<color=black>{}</color>斤", i == 0 ? "" : "，", 农作物表[i].名称, 本旬.斤数[i]);
  return formatted(
      "农业通知：<color=black>{}</color>亩农田已收获，缴纳田赋<color=black>{}</color>斤，"
      "剩余<color=black>{}</color>斤，其中{}",
      本旬.亩数, 田赋, 本旬.总斤数(), 各作物);
}

int64_t 市值(const 收成& 本旬) {
  int64_t 总价 = 0;
  for (size_t i = 0; i < 农作物表.size(); ++i) 总价 += 本旬.斤数[i] * 农作物表[i].价格;
  return 总价;
}

void 入仓(const 收成& 本旬) {
  for (size_t i = 0; i < 农作物表.size(); ++i) 农业().仓廪数据.front().*农作物表[i].储备 += 本旬.斤数[i];
}

}  // namespace

void NongYeManager::农业农作物丰收逻辑() {
  if (!日期().是月初()) return;
  收成 本旬;
  for (农业属性& 农田 : 农业().农业列表) {
    if (农田.种植状态 && --农田.剩余成熟月份 < 1) 收割(农田, 本旬);
  }
  const int64_t 田赋 = 缴纳田赋(本旬);
  if (本旬.总斤数() <= 0) return;

  if (本旬.总斤数() <= 农业().获取仓廪剩余容量()) {
    入仓(本旬);
    return 日志("{}！", 收获通知(本旬, 田赋));
  }
  // One jin too many sells the whole harvest, even the part that would fit.
  玩家().增加玩家钱财(市值(本旬), 收支序号::农业收入);
  日志("{}，因仓廪容量不足，已按照市价全部卖出，钱+<color=black>{}</color>铢！", 收获通知(本旬, 田赋), 市值(本旬));
}
