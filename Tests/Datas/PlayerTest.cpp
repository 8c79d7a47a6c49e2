/*
 * Checks what a new game puts into the stores and how the player's money, points, switches and
 * tables behave afterwards. The player has no attributes of his own here: his name, health and
 * points are read from and written to the family member whose number he holds. The order of random
 * draws is checked too, because a scripted or seeded run gives the same game only while that order
 * stays the same.
 */
#include <algorithm>
#include <numeric>

#include "Tests/Support/StoresFixture.h"

namespace {

using NewGameStores = StoresFixture;
using PlayerStore = StoresFixture;

TEST_F(NewGameStores, HoldTheChosenCharacterAndHisParents) {
  EXPECT_EQ(玩家().获取玩家姓名(), "张青");
  EXPECT_EQ(玩家().获取玩家旗号(), "赤");
  EXPECT_EQ(玩家().获取玩家年龄(), 18);
  EXPECT_EQ(玩家().获取玩家位置序号(), 1008);
  EXPECT_EQ(玩家().获取自动存档序号(), 3);
  EXPECT_EQ(玩家().获取最后存档日期时间(), "2025年02月03日 09:05:07");
  // The six points add up to 105, the total shown for member 3 in the listing below.
  EXPECT_EQ(家族().获取家族成员属性点数(3), (属性点数组{10, 12, 14, 16, 23, 30}));

  std::string family;
  for (const 家族成员属性& member : 家族().家族成员列表) {
    family +=
        formatted("{} {}{} {} parents {},{} spouse {} points {}; ", member.序号,
                  JiaZuData::返回家族成员关系名称(member.关系序号), JiaZuData::返回家族成员性别名称(member.性别序号),
                  member.出生年份, member.父亲序号, member.母亲序号, member.配偶序号, member.综合属性());
  }
  EXPECT_EQ(family,
            "1 父亲男 -145 parents 0,0 spouse 2 points 100; 2 母亲女 -145 parents 0,0 spouse 1 points 100; "
            "3 本人男 -123 parents 1,2 spouse 0 points 105; ");
}

TEST_F(NewGameStores, HoldAModestHouseholdUnderTheHan) {
  EXPECT_EQ(玩家().获取玩家钱财(), 15000);
  EXPECT_EQ(农业().获取仓廪已使用容量(), 500);
  EXPECT_TRUE(农业().获取农业购买是否存在(1));
  EXPECT_EQ(势力().获取势力名称(玩家().获取玩家势力序号()), "汉");
  EXPECT_EQ(势力().获取势力郡国数量(玩家().获取玩家势力序号()), 100);
  EXPECT_EQ(地方().获取地方全名(1006) + 地方().获取地方全名(1097), "东郡赵国");
  EXPECT_EQ(玩家().获取势力序号基数(), 1001);
}

TEST_F(NewGameStores, DrawTheFactionThenThePlacesThenTheFamilyThenTheLand) {
  using Ranges = std::vector<ScriptedRandom::Range>;
  const Ranges draws = ports.random.drawsOf([this] { 玩家().初始化全部数据(options); });
  // Two draws are for the faction, and the next four are for the first place.
  EXPECT_EQ(
      Ranges(draws.begin(), draws.begin() + 6),
      (Ranges{{15000000, 25000000}, {15000000, 25000000}, {500000, 550000}, {250, 280}, {230, 260}, {5500, 8000}}));

  // The skipped draws are the 2 for the faction and 4 for each of the 100 places, which makes 402.
  Ranges rest(draws.begin() + 402, draws.end());
  // Draws of {0, 6} are dropped and runs of one range fold into a single entry, so this checks the
  // order of the draws and not how often each repeats. The dropping comes first, or such a draw
  // could keep two equal ranges apart.
  std::erase(rest, ScriptedRandom::Range{0, 6});
  rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
  EXPECT_EQ(rest, (Ranges{{0, 127},
                          {300, 540},
                          {8, 25},
                          {1, 13},
                          {0, 91},
                          {0, 43},
                          {300, 540},
                          {8, 25},
                          {1, 13},
                          {564, 804},
                          {1, 13},
                          {1000, 1100},
                          {1, 7},
                          {2500, 3501}}));
}

TEST_F(PlayerStore, IncomeCountsByKindUntilTheNewYear) {
  玩家().增加玩家钱财(500, 收支序号::商业收入);
  玩家().增加玩家钱财(70, 0);
  玩家().扣除玩家钱财(16000);
  // 15000 + 500 + 70 - 16000 = -430: the balance may fall below zero. The 70 of kind 0 reaches the
  // balance but none of the three totals checked next.
  EXPECT_EQ(玩家().获取玩家钱财(), -430);
  EXPECT_EQ(玩家().获取收支系统收入() + 玩家().获取收支农业收入() + 玩家().获取收支其他收入(), 0);

  // The totals survive the first xun of month 2 and the second xun of month 1; they are cleared
  // when both month and xun are 1.
  for (const auto& [month, xun, income] : {std::array{2, 1, 500}, {1, 2, 500}, {1, 1, 0}}) {
    日期().设置日期月(month);
    日期().设置日期旬(xun);
    玩家().重置收支逻辑();
    EXPECT_EQ(玩家().获取收支商业收入(), income);
  }
}

TEST_F(PlayerStore, FollowsTheMemberWhoIsThePlayer) {
  const int32_t heir = addMember(关系序号::儿子, 20);
  玩家().设置玩家角色序号(heir);
  玩家().设置玩家谋略点数(7);
  // No attribute has number 0, so the 99 must not show up in the heir's points.
  玩家().设置玩家属性点数(0, 99);
  玩家().新增玩家日志("继承");
  EXPECT_EQ(家族().获取家族成员属性点数(heir), (属性点数组{0, 0, 0, 7, 0, 0}));
  EXPECT_EQ(玩家().日志列表.back().年龄, 20);

  // No member has number 99, so the write is dropped and the reads fall back to an empty name and
  // zero.
  玩家().设置玩家角色序号(99);
  玩家().设置玩家健康值(5);
  EXPECT_EQ(玩家().获取玩家姓名(), "");
  EXPECT_EQ(玩家().获取玩家健康值(), 0);
}

TEST_F(PlayerStore, RandomPointsAddUpAndNoneFallsBelowOne) {
  for (int32_t total = 12; total <= 100; ++total) {
    const 属性点数组 points = PlayerData::获取属性随机数组(total);
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), total);
    EXPECT_GE(*std::min_element(points.begin(), points.end()), 1);
  }
}

TEST_F(PlayerStore, EverySwitchAndGiftCodeHasAFlagOfItsOwn) {
  for (const 自动功能& feature :
       {自动功能表::商业自动补充, 自动功能表::商业自动卖出, 自动功能表::赋税自动缴纳, 自动功能表::学业自动研习,
        自动功能表::官职自动处理, 自动功能表::爵位自动征收, 自动功能表::个人自动恢复}) {
    for (const auto flag : {feature.权限, feature.状态, feature.通知状态}) {
      EXPECT_EQ(玩家().获取开关(flag), flag == feature.通知状态) << feature.名称;
      // Each flag is inverted once it has been checked, so a flag shared by two features would
      // fail on its second visit.
      玩家().设置开关(flag, flag != feature.通知状态);
    }
  }
  for (const int32_t code : {1, 2, 3}) {
    EXPECT_TRUE(玩家().获取礼包码可用状态(code));
    玩家().设置礼包码可用状态(code, false);
    EXPECT_FALSE(玩家().获取礼包码可用状态(code));
  }
}

TEST_F(PlayerStore, TablesAnswerForNumbersOutsideThem) {
  EXPECT_EQ(PlayerData::返回官职名称(12), "丞相");
  EXPECT_EQ(PlayerData::返回官职名称(13), "无");
  EXPECT_EQ(PlayerData::返回爵位名称(0), "无");
  EXPECT_EQ(PlayerData::获取官职俸禄(-1), 0);
  EXPECT_EQ(PlayerData::返回玩家身份名称(7), "百姓");
  EXPECT_EQ(PlayerData::返回颜色代码(颜色序号::黑色), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(PlayerData::返回颜色代码(6), (engine::Color{1, 1, 1, 1}));
}

}  // namespace
