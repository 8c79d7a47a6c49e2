#include "Tests/Saves/SampleSave.h"

namespace {

const SampleSave newGame("new", [](Player&) {});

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
