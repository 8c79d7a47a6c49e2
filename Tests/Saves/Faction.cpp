/*
 * Builds two sample saves of a player with his own faction: one just founded, and one that starts
 * from the same founding and piles wealth, officials and past emperors on it.
 */
#include "Tests/Faction/Ruler.h"
#include "Tests/Saves/SampleSave.h"

namespace {

const SampleSave newRuler("new-ruler", foundFaction);

// The longest that the faction's texts and lists get.
const SampleSave empire("empire", [](Player& player) {
  foundFaction(player);
  势力().设置势力名称(kOwn, "爱新觉罗");
  势力().设置势力钱财(kOwn, 98'765'432'100);
  势力().设置势力粮食(kOwn, 9'876'543'210);
  势力().设置势力可调动兵力(kOwn, 5'432'100);
  玩家().设置玩家钱财(123'456'789'012);
  玩家().设置玩家势力传承年数(408);
  日期().设置日期年号("太初元将");
  for (地方属性& 此地 : 地方().地方数据列表) {
    if (此地.序号 < 1098) 此地.势力序号 = kOwn;
  }
  地方().设置地方守军(1000, 1'234'567);
  势力().新增官员("司马相如", 69, 1000, 17, 100, 100, 100);
  for (int32_t i = 1; i < 500; ++i) {
    const std::string 姓氏 = JiaZuData::返回随机姓氏();
    // Officials 1 to 89 get places 1001 to 1089, as 1000 went to the one above; the rest get 0.
    势力().新增官员(姓氏 + JiaZuData::返回随机男名(), 20 + i % 50, i < 90 ? 1000 + i : 0, i % 21, 40 + i % 61,
                    i * 7 % 101, i * 13 % 101);
  }
  for (int32_t i = 0; i < 11; ++i) 势力().新增皇帝世系("爱新觉罗长乐未央", 100, "太上世祖", "孝武昭烈", 82);
});

}  // namespace
