#include "Tests/Saves/SampleSave.h"

namespace {

// The longest names of offices and ranks, on both sides of their bars.
const SampleSave official("official", [](Player&) {
  玩家().设置玩家官职序号(10);
  玩家().设置玩家政绩值(18'470);
  玩家().设置官职待处理事务(19);
  玩家().设置玩家爵位序号(17);
  玩家().设置玩家功勋值(6'800);
});

const SampleSave marquis("marquis", [](Player&) {
  for (家族成员属性& 成员 : 家族().家族成员列表) {
    成员.姓氏 = "爱新觉罗";
    成员.名称 = "长乐未央";
  }
  玩家().设置玩家官职序号(12);
  玩家().设置玩家政绩值(63'648);
  玩家().设置玩家爵位序号(20);
  玩家().设置玩家功勋值(21'980);
  玩家().设置爵位食邑可否征收状态(true);
});

}  // namespace
