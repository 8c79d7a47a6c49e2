#include "Tests/Saves/SampleSave.h"

namespace {

// The longest that the texts of places, affairs and taxes get.
const SampleSave errands("errands", [](Player&) {
  const int32_t faction = 玩家().获取势力序号基数();
  势力().新增势力(faction, "长乐未央", 赋税等级序号::中税, 0, 0, 0, 颜色序号::黄色);
  地方属性& capital = 地方().地方数据列表.front();
  capital.势力序号 = faction;
  capital.人口 = 1'234'567;
  capital.守军 = 12'345'678;

  for (int32_t kind = 1; kind <= 8; ++kind) {
    事务().新增事务接取(kind, 999 + kind, ShiWuData::返回事务属性序号(kind), 10, 300, 19 - kind);
    if (kind <= 3) 事务().接取事务(kind);
  }
  玩家().设置玩家军事点数(10);

  赋税().设置口赋(230);
  赋税().设置算赋(1440);
  赋税().设置商税(1'234'567'890);
  赋税().设置剩余期限(36);
});

}  // namespace
