/*
 * Keeps the family's plots, the land offers and the granary. Buying moves land from an offer into
 * the plot of the same place, and a plot exists only while it has land. A new game starts with no
 * plots, a default granary and one random offer, whose number comes from the player's counter.
 */
#include "Scripts/Datas/NongYeData.h"

#include "Scripts/Datas/Places.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/TimeData.h"

bool 农业属性::有效() const {
  // Crop number 0 passes only on a plot that isn't planted.
  const bool 作物有效 = 在表中(农作物表, 农作物序号) || (农作物序号 == 0 && !种植状态);
  return 作物有效 && 是地方序号(地方序号) && 数量有效(拥有农田亩数) && 介于(已种植农田亩数, 0, 拥有农田亩数) &&
         计数有效(剩余成熟月份);
}

bool 农业购买属性::有效() const {
  return 是地方序号(地方序号) && 介于(农田亩数, 1, 10'000) && 介于(每亩价格, 0, 1'000'000);
}

bool 仓廪属性::有效() const {
  return 存量有效(粟) && 存量有效(麦) && 存量有效(稻) && 存量有效(豆) && 存量有效(食粮) &&
         介于(仓廪等级, 1, NongYeData::仓廪最高等级);
}

void NongYeData::初始化数据() {
  农业列表.clear();
  农业购买列表.clear();
  仓廪数据 = {仓廪属性{}};
  新增随机农业购买();
}

void NongYeData::新增农业购买(int32_t 地方序号, int32_t 农田亩数, int64_t 每亩价格) {
  农业购买列表.push_back(
      {.序号 = 玩家().获取农业购买序号基数(), .地方序号 = 地方序号, .农田亩数 = 农田亩数, .每亩价格 = 每亩价格});
}

void NongYeData::新增随机农业购买() {
  const int32_t 地方序号 = 随机地方序号();
  // Offers 1 to 6 mu at 2500 to 3500 zhu each; 4 mu at 3000 cost 12000.
  const int32_t 农田亩数 = 随机数(1, 7);
  const int32_t 每亩价格 = 随机数(2500, 3501);
  新增农业购买(地方序号, 农田亩数, 每亩价格);
}

bool NongYeData::成交农业购买(int32_t 序号) {
  const 农业购买属性* 待售 = 查找(农业购买列表, 序号);
  // The land is copied out before the offer is removed, because removing it ends the life of what
  // the pointer refers to.
  if (待售) 新增农业(待售->地方序号, 待售->农田亩数);
  return 移除(农业购买列表, 待售);
}

int64_t NongYeData::获取农业购买总价格(int32_t 序号) const {
  const 农业购买属性* 待售 = 查找(农业购买列表, 序号);
  return 待售 ? 待售->总价格() : 0;
}

void NongYeData::新增农业(int32_t 地方序号, int32_t 农田亩数) {
  if (农业属性* 农田 = 查农田(地方序号)) {
    // Adding to the existing plot keeps one plot for each place: 10 mu and 5 more make 15, and a
    // growing crop is left as it is.
    农田->拥有农田亩数 += 农田亩数;
  } else {
    农业列表.push_back({.地方序号 = 地方序号, .拥有农田亩数 = 农田亩数});
  }
}

void NongYeData::移除农田亩数(int32_t 地方序号, int32_t 农田亩数) {
  农业属性* 农田 = 查农田(地方序号);
  if (!农田) return;
  农田->拥有农田亩数 -= 农田亩数;
  // Giving up all the land also drops the plot's crop and its remaining months.
  if (农田->拥有农田亩数 <= 0) 移除(农业列表, 农田);
}

int32_t NongYeData::获取农业农田总亩数() const {
  int32_t 总亩数 = 0;
  for (const 农业属性& 农田 : 农业列表) 总亩数 += 农田.拥有农田亩数;
  return 总亩数;
}

int64_t NongYeData::获取仓廪已使用容量() const {
  const 仓廪属性& 仓廪 = 仓廪数据.front();
  // Food and unprocessed crops take up the same room, jin for jin.
  return 仓廪.食粮 + 仓廪.粟 + 仓廪.麦 + 仓廪.稻 + 仓廪.豆;
}

bool NongYeData::获取农业农作物当前可否种植状态(int32_t 序号) const {
  return 查表(农作物表, 序号).种植月份.包含(日期().获取日期月());
}
