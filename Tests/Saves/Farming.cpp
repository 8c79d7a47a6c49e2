#include "Scripts/Managers/NongYeManager.h"
#include "Tests/Saves/SampleSave.h"

namespace {

// Land in every place, a full market and the largest granary, in the fourth month.
const SampleSave estate("estate", [](Player&) {
  日期().设置日期月(4);
  玩家().设置玩家钱财(10'000'000);
  玩家().设置玩家农业一键种植权限(true);
  for (const 地方设定& 此地 : 地方表) {
    if (此地.序号 % 2 == 0) {
      NongYeManager::Instance->新增农业列表(此地.序号, 农作物序号::稻, 5, 1200, 1234, true);
    } else {
      农业().新增农业(此地.序号, 6);
    }
  }
  while (农业().农业购买列表.size() < 20) 农业().新增随机农业购买();
  农业().仓廪数据 = {{.粟 = 1'000'000, .麦 = 23'456, .稻 = 1'234'567, .豆 = 890, .食粮 = 2'345'678, .仓廪等级 = 500}};
});

}  // namespace
