#include "Tests/Saves/SampleSave.h"
#include "Tests/Support/EveryList.h"

namespace {

const SampleSave newGame("new", [](Player&) {});

// A small game in which every rule of the turn has something to work on.
const SampleSave aLittleOfEverything("a-little-of-everything", [](Player&) {
  putARecordInEveryList();
  玩家().设置玩家势力序号(1001);
  玩家().设置玩家统治者状态(true);
  玩家().设置玩家爵位序号(20);
  for (const int32_t place : {1005, 1099}) 地方().设置地方势力序号(place, 1001);
  势力().势力列表.back().国库钱财 = 势力().势力列表.back().国库粮食 = 100'000'000;
  农业().农业列表.front() = {
      .地方序号 = 1005, .拥有农田亩数 = 6, .已种植农田亩数 = 6, .农作物序号 = 1, .剩余成熟月份 = 2, .种植状态 = true};
  for (const 自动功能& feature :
       {自动功能表::商业自动补充, 自动功能表::商业自动卖出, 自动功能表::赋税自动缴纳, 自动功能表::学业自动研习,
        自动功能表::官职自动处理, 自动功能表::爵位自动征收, 自动功能表::个人自动恢复}) {
    玩家().设置开关(feature.状态, true);
  }
});

// The longest that the main screen's and the personal panel's texts get.
const SampleSave longNames("long-names", [](Player&) {
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    成员.姓氏 = "爱新觉罗";
    成员.名称 = "长乐未央";
  }
  玩家().设置玩家旗号("长乐未央");
  玩家().设置玩家钱财(123'456'789'012);
  玩家().设置玩家健康值(37);
  玩家().设置玩家官职序号(11);
  玩家().设置玩家爵位序号(17);
  农业().设置仓廪食粮(1'234'567'890);
  日期().设置日期年号("太初元将");
  日期().设置日期纪年(99);
});

}  // namespace
