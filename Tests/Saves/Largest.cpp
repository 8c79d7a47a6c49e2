// The largest game that the benchmarks allow for. It can be played for centuries without a tap but the turn's.

#include "Tests/Saves/SampleSave.h"

namespace {

constexpr int32_t kMembers = 800;
constexpr int32_t kOfficials = 500;
constexpr int32_t kWorkshops = 500;
constexpr int64_t kPlenty = 1'000'000'000'000;

void ruleEveryPlace() {
  const int32_t faction = 玩家().获取势力序号基数();
  势力().新增势力(faction, "张", 赋税等级序号::轻税, kPlenty, kPlenty, 1'000'000, 颜色序号::黑色);
  玩家().设置玩家势力序号(faction);
  玩家().设置玩家统治者状态(true);
  玩家().设置玩家身份序号(身份序号::皇帝);
  for (地方属性& place : 地方().地方数据列表) place.势力序号 = faction;
  for (int32_t i = 0; i < kOfficials; ++i) {
    // Every fifth official gets a post: 500 / 5 = 100 of them, one for each place, counted up from
    // the first place's number.
    const int32_t post = i % 5 == 0 ? 地方表.front().序号 + i / 5 : 0;
    势力().新增官员("司马相如", 20 + i % 40, post, i % 21, 40 + i % 60, 90, 90);
  }
}

/// Married couples of grandchildren, all of an age to have children.
void raiseAClan() {
  const auto add = [](int32_t relation, int32_t spouse) {
    return 家族().新增成员({.姓氏 = "张",
                            .名称 = "安",
                            .年龄 = 20,
                            .生命值 = 600,
                            .关系序号 = relation,
                            .妻子序号 = spouse,
                            .属性点数 = {20, 20, 20, 20, 20, 20},
                            .性别序号 = 查关系表(relation).性别,
                            .位置序号 = 1003,
                            .出生年份 = 日期().获取出生年份(20),
                            .出生月份 = 1});
  };
  add(关系序号::儿子, 0);
  // Members are added in pairs, so an odd count before the loop ends at 801.
  while (std::ssize(家族().家族成员列表) < kMembers) {
    // The wife does not exist yet, so her number is worked out ahead: the husband takes the next
    // one and she the one after, say 7 and 8. Nobody may be added between the two, or the husband
    // would point to someone else.
    const int32_t husband = add(关系序号::孙子, 玩家().仅获取家族成员序号基数() + 1);
    add(JiaZuData::获取家族成员男配偶关系序号(关系序号::孙子), husband);
  }
}

void runAnEstate() {
  for (const 地方设定& place : 地方表) {
    农业().农业列表.push_back({.地方序号 = place.序号,
                               .拥有农田亩数 = 500,
                               .已种植农田亩数 = 500,
                               .农作物序号 = 1 + place.序号 % 4,
                               .剩余成熟月份 = 3,
                               .种植状态 = true});
  }
  for (int32_t i = 0; i < kWorkshops; ++i) 商业().新增商业("东市老字号", 10, 1 + i % 4, 100, true);
  // Wine alone fills the warehouse to the capacity of its level, which leaves no room for what the
  // workshops make.
  商业().设置商业货仓酒(ShangYeData::获取商业货仓容量上限(商业().获取商业货仓等级()));
}

const SampleSave largest("largest", [](Player&) {
  // The date has to be set before raiseAClan, which works out the birth years from it.
  日期().设置日期年(-40);
  ruleEveryPlace();
  raiseAClan();
  runAnEstate();
  玩家().设置玩家钱财(kPlenty);
  农业().设置仓廪食粮(kPlenty);
  家族().设置家族成员生命值(玩家().获取玩家角色序号(), 12'000);
  玩家().设置自动存档序号(自动存档序号::每旬);
  for (const 自动功能& feature : {自动功能表::商业自动补充, 自动功能表::个人自动恢复})
    玩家().设置开关(feature.状态, true);
});

}  // namespace
