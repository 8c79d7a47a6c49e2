// The list of the family's plots, and one plot's details.

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

std::string 剩余月份内容(int32_t 月份) { return formatted("(剩余<color=black>{}</color>月)", 月份); }

std::string 种植情况(const 农业属性& 农田) {
  // The months left mean something only while a crop grows, so an unplanted plot shows none.
  if (!农田.种植状态) return "未种植";
  return formatted("{}<color=black>{}</color>亩\r\n{}", NongYeData::返回农业农作物名称(农田.农作物序号),
                   农田.已种植农田亩数, 剩余月份内容(农田.剩余成熟月份));
}

}  // namespace

void NongYeManager::控制农业界面显示() {
  // Closing clears the rows; opening builds them from the current plots.
  if (!切换界面(农业界面)) return 销毁农业列表();
  刷新农业界面UI显示();
  生成农业列表();
}

void NongYeManager::刷新农业界面UI显示() {
  农业界面_农田总亩数显示.set("农田总亩数\r\n{}亩", 农业().获取农业农田总亩数());
}

void NongYeManager::生成农业列表() {
  农业信息条预制体.fillList(农业列表父物体, 农业().农业列表, [this](信息条& 条, const 农业属性& 农田) {
    // Each row carries its 地方序号, which the details panel then takes as the open plot.
    条.绑定(农田.地方序号, [this] { 控制农业详情界面显示(); })
        .填写(地方().获取地方名称(农田.地方序号), 地方().获取地方农业值(农田.地方序号), 黑(农田.拥有农田亩数) + "亩",
              种植情况(农田));
  });
}

void NongYeManager::销毁农业列表() { 农业列表父物体.clear(); }

void NongYeManager::农业界面_帮助() {
  说明("农业介绍",
       "您可在此购买农田、卖出农田、查看农田详情、种植农田，农田购买列表不定期刷新，"
       "农作物有四种，亩产、成熟周期、市价各不相同（具体在种植时查看），您可自行选择农作物进行种植，"
       "如若多次种植，农作物成熟周期以最后一次为准，同一个地方的农田仅可种植一种农作物，农田有几率遭受自然灾害，"
       "收获时农田所在地方每<color=black>5</color>点农业值+<color=black>1</color>斤总产量,"
       "在农作物收获时将缴纳田赋，田赋为<color=black>3.33%</color>的农作物，剩余农作物储存在仓廪，"
       "您可以将其按比例加工为食粮，供给家族成员消耗，也可以将农作物以市价卖出。");
}

void NongYeManager::控制农业详情界面显示() {
  if (切换界面(农业详情界面)) {
    // Taken only on opening; from here the planting and selling panels and 空闲亩数 work on this plot.
    预操作农业号 = 所选序号();
    return 刷新农业详情界面UI显示();
  }
  // Planting or selling may have changed the plots while the details were open, so list and total
  // are drawn again.
  生成农业列表();
  刷新农业界面UI显示();
}

void NongYeManager::刷新农业详情界面UI显示() {
  const bool 已种植 = 农业().获取农业种植状态(预操作农业号);
  农业详情界面_地方名称显示.set(地方().获取地方名称(预操作农业号));
  农业详情界面_地方农业值显示.set(地方().获取地方农业值(预操作农业号));
  农业详情界面_已种植亩数显示.set("<color=black>{}</color>亩", 农业().获取农业农作物已种植亩数(预操作农业号));
  农业详情界面_拥有农田显示.set("<color=black>{}</color>亩", 农业().获取农业农田亩数(预操作农业号));
  农业详情界面_种植状态显示.set(NongYeData::返回农业种植状态名称显示(已种植));
  农业详情界面_农作物显示.set("{}{}", NongYeData::返回农业农作物名称(农业().获取农业农作物序号(预操作农业号)),
                              已种植 ? 剩余月份内容(农业().获取农业农作物剩余成熟月份(预操作农业号)) : "");
}

int32_t NongYeManager::空闲亩数() const {
  // Partly planted plots count: 30 mu owned with 10 planted leaves 20, and a fully planted plot
  // gives 0.
  return 农业().获取农业农田亩数(预操作农业号) - 农业().获取农业农作物已种植亩数(预操作农业号);
}

void NongYeManager::新增农业列表(int32_t 地方序号, int32_t 农作物序号, int32_t 剩余成熟月份, int32_t 已种植农田亩数,
                                 int32_t 拥有农田亩数, bool 种植状态) {
  // The fields are named because their order differs from that of the parameters: 拥有农田亩数 comes
  // second here and fifth there.
  农业().农业列表.push_back({.地方序号 = 地方序号,
                             .拥有农田亩数 = 拥有农田亩数,
                             .已种植农田亩数 = 已种植农田亩数,
                             .农作物序号 = 农作物序号,
                             .剩余成熟月份 = 剩余成熟月份,
                             .种植状态 = 种植状态});
}
