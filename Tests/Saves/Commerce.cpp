#include "Tests/Saves/SampleSave.h"

namespace {

// On the eve of a month in which each of 500 workshops writes a line to the log every turn: the last one lacks raw
// material, and the goods of the others find the warehouse full.
const SampleSave workshops("workshops", [](Player& player) {
  player.endTurns(2);
  const std::array<std::string, 3> names{"长安东市老号", "张氏工坊", "河东坊"};
  for (int32_t i = 0; i < 499; ++i) 商业().新增商业(查表(names, i % 3 + 1), 10 - i % 10, i % 4 + 1, 100 - i % 40, true);
  商业().新增商业("末号", 1, 商业类型序号::漆器坊, 0, true);
  商业().设置商业货仓等级(ShangYeData::货仓最高等级);
  for (int32_t kind = 1; 在表中(作坊类型表, kind); ++kind) 商业().设置商业货仓货物(kind, int64_t{kind} * 1000);
});

}  // namespace
