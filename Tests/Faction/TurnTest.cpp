/*
 * Checks what passing time does to a faction: taxes, the allowance, pay, upkeep, the governors'
 * work, retirement and ruin. Where the date matters, a test ends turns through the player; where
 * one rule is to be seen alone, it calls the manager directly, so no other change of the turn
 * blurs the figures. Both ways act on the same stores, which the tests set beforehand and read
 * afterwards.
 */
#include "Scripts/Managers/ShiLiManager.h"
#include "Tests/Faction/RulerFixture.h"

namespace {

class FactionTurn : public AsRuler {
 protected:
  FactionTurn() { levelRealm(); }

  static ShiLiManager& rules() { return *ShiLiManager::Instance; }
};

using SubjectsTurn = InGame;

// The end is excluded, so a draw runs from 0 to 100.
constexpr ScriptedRandom::Range kGoverning{0, 101};

TEST_F(SubjectsTurn, TheHanNeitherCollectNorPay) {
  // A copy, so that the turn can't change the figures it is compared with.
  const 势力属性 before = 势力().势力列表.front();
  EXPECT_THAT(endTurnInto(-104, 1, 1).log(), Not(testing::AnyOf(HasSubstr("势力通知"), HasSubstr("太守"))));
  EXPECT_EQ(势力().获取势力钱财(1000), before.国库钱财);
  EXPECT_EQ(势力().获取势力粮食(1000), before.国库粮食);
  EXPECT_EQ(玩家().获取玩家势力传承年数(), 0);
}

TEST_F(FactionTurn, TheNewYearAloneBringsTheAllowanceAndCostsTheGovernorsPay) {
  势力().新增官员("甲", 30, 1000, 0, 50, 0, 0);
  势力().新增官员("乙", 30, 1099, 0, 50, 0, 0);
  势力().新增官员("丙", 30, 0, 0, 50, 0, 0);
  faction().赋税等级序号 = 赋税等级序号::免税;
  // Far below the upkeep of the troops, which is paid whole or not at all. With no taxes either,
  // only the pay can move the treasury.
  faction().国库钱财 = 1000;
  const int64_t purse = 玩家().获取玩家钱财();
  const int32_t years = 玩家().获取玩家势力传承年数();

  endTurnInto(-105, 12, 1);
  EXPECT_EQ(faction().国库钱财, 1000);
  EXPECT_THAT(endTurnInto(-104, 1, 1).log(), HasSubstr("势力通知：皇室用度已发放，钱+100000铢！"));
  player.endTurns();
  // 1000 less 4400 for the two governors; 丙 has no place and the allowance isn't taken from here.
  // The extra turn before this check shows that neither payment is repeated.
  EXPECT_EQ(faction().国库钱财, -3400);
  EXPECT_EQ(玩家().获取玩家钱财(), purse + 100'000);
  EXPECT_EQ(玩家().获取玩家势力传承年数(), years + 1);
  EXPECT_EQ(势力().势力官员列表.back().年龄, 31);
}

TEST_F(FactionTurn, TheTaxLevelTradesIncomeForStability) {
  struct Case {
    int32_t level;
    int64_t money, grain;
    int32_t stability;
    const char* lastLine;
  };
  for (const auto& [level, money, grain, stability, lastLine] :
       {Case{赋税等级序号::免税, 0, 0, 70, "钱0铢，粮0斤！\n势力通知：当前赋税等级为免税，安定值+20！"},
        Case{赋税等级序号::轻税, 2'525'000, 750'000, 60, "当前赋税等级为轻税，安定值+10！"},
        Case{赋税等级序号::中税, 5'050'000, 1'500'000, 50, "势力通知：势力赋税征收完成，钱5050000铢，粮1500000斤！"},
        Case{赋税等级序号::重税, 7'575'000, 2'250'000, 10, "当前赋税等级为重税，安定值-40！"}}) {
    faction().赋税等级序号 = level;
    // The cases share one faction, so the treasury and the stability are set afresh for each.
    faction().国库钱财 = faction().国库粮食 = 0;
    faction().安定值 = 50;
    rules().势力钱粮征收逻辑();
    EXPECT_EQ(faction().国库钱财, money);
    EXPECT_EQ(faction().国库粮食, grain);
    EXPECT_EQ(faction().安定值, stability);
    EXPECT_THAT(player.log(), testing::EndsWith(lastLine));
  }
  EXPECT_THAT(player.log(), Not(HasSubstr("未能征收")));
}

TEST_F(FactionTurn, ADiscontentedPlacePaysNoTax) {
  place(1000).民心值 = 29;
  place(1001).民心值 = 30;
  faction().国库钱财 = faction().国库粮食 = 0;
  rules().势力钱粮征收逻辑();
  EXPECT_THAT(player.log(), HasSubstr("民心值低于30点，未能征收钱1010000铢，粮300000斤！"));
  // Four places pay 1,010,000 each. The limit itself is enough: 30 pays and 29 doesn't.
  EXPECT_EQ(faction().国库钱财, 4'040'000);
  EXPECT_EQ(faction().国库粮食, 1'200'000);
}

TEST_F(FactionTurn, UpkeepIsPaidWholeOrCostsStability) {
  // The 5500 are 5000 mobile troops and 100 guards in each of five places. These turns take the
  // money once, at 200 a man, and the grain twice, at 10.
  faction().国库钱财 = int64_t{5500} * 200;
  faction().国库粮食 = int64_t{2} * 5500 * 10;
  endTurnInto(-105, 2, 1).endTurns();
  EXPECT_EQ(faction().国库钱财, 0);
  EXPECT_EQ(faction().国库粮食, 0);
  EXPECT_EQ(faction().安定值, 100);

  faction().国库钱财 = 5500 * 200 - 1;
  faction().国库粮食 = 5500 * 10 - 1;
  EXPECT_THAT(player.endTurns().log(), HasSubstr("因粮食不足兵力消耗，势力安定值-10！"));
  EXPECT_THAT(player.endTurns().log(), HasSubstr("因钱财不足兵力消耗，势力安定值-10！"));
  // Grain was short in both turns and money in one, which makes three times 10 off 100. What falls
  // short is left in the treasury untouched.
  EXPECT_EQ(faction().安定值, 70);
  EXPECT_EQ(faction().国库钱财, 5500 * 200 - 1);
  EXPECT_EQ(faction().国库粮食, 5500 * 10 - 1);
}

TEST_F(FactionTurn, HeavyTaxesCanEndTheFactionInTheTurnTheyAreCollected) {
  faction().赋税等级序号 = 赋税等级序号::重税;
  // Heavy taxes take 40: from 41 the faction is left with 1 and stands, from 40 it is left with 0
  // and falls.
  faction().安定值 = 41;
  EXPECT_THAT(endTurnInto(-104, 1, 1).log(), Not(HasSubstr("不复存在")));
  faction().安定值 = 40;
  EXPECT_THAT(endTurnInto(-103, 1, 1).log(), HasSubstr("势力通知：张不复存在了！"));
  EXPECT_FALSE(faction().状态);
}

TEST_F(FactionTurn, GovernorsActByTheirSkills) {
  势力().新增官员("庸", 30, 1001, 0, 39, 59, 59);
  势力().新增官员("能", 30, 1002, 0, 40, 60, 60);
  势力().新增官员("贤", 30, 1003, 0, 100, 100, 0);
  势力().新增官员("客", 30, 1005, 0, 100, 100, 100);
  for (地方属性& each : 地方().地方数据列表) each.民心值 = each.农业值 = each.商业值 = 50;
  place(1003).农业值 = 500;
  place(1004).民心值 = 1;

  // The draws go to farming, commerce and governing in turn, and one succeeds if it isn't above
  // the skill. For 能, 61 misses 60, 60 meets 60 and 40 meets 40. The two 100s go to 贤, whose
  // commerce of 0 isn't drawn for; neither are the skills of 庸, all just too low.
  phone.random.next({61, 60, 40, 100, 100});
  EXPECT_THAT(phone.random.drawsOf([] { rules().势力官员数值影响逻辑(); }),
              testing::AllOf(SizeIs(5), testing::Each(kGoverning)));
  const auto figures = [](int32_t number) {
    return std::array<int32_t, 3>{place(number).民心值, place(number).农业值, place(number).商业值};
  };
  EXPECT_THAT(figures(1000), ElementsAre(48, 50, 50));
  EXPECT_THAT(figures(1001), ElementsAre(49, 50, 50));
  EXPECT_THAT(figures(1002), ElementsAre(51, 50, 51));
  // Farming at 500 is full, so even a successful draw adds nothing.
  EXPECT_THAT(figures(1003), ElementsAre(51, 500, 50));
  // The loss of 2 for a missing governor stops at 0.
  EXPECT_THAT(figures(1004), ElementsAre(0, 50, 50));
  EXPECT_THAT(figures(1005), ElementsAre(50, 50, 50));
  EXPECT_THAT(player.log(), HasSubstr("地方通知：京兆尹郡当前没有太守，民心值-2！(请尽快任命太守)\n"
                                      "地方通知：左冯翊郡太守治理能力较低，民心值-1！"));

  日期().设置日期旬(2);
  // Later in the month only two draws remain of the five.
  EXPECT_THAT(phone.random.drawsOf([] { rules().势力官员数值影响逻辑(); }), SizeIs(2));
}

TEST_F(FactionTurn, OfficialsRetireAtSeventy) {
  // A year passes before the check, so 69 becomes 70 and leaves while 68 becomes 69 and stays. The
  // notice names the place and the rank of 19, but not the rank of 5.
  势力().新增官员("甲", 69, 1003, 19, 50, 0, 0);
  势力().新增官员("乙", 69, 1097, 0, 50, 0, 0);
  势力().新增官员("丙", 69, 0, 5, 50, 0, 0);
  势力().新增官员("丁", 68, 0, 0, 50, 0, 0);
  EXPECT_THAT(endTurnInto(-104, 1, 1).log(), HasSubstr("势力通知：关内侯、河东郡太守甲现已告老还乡！\n"
                                                       "势力通知：赵国太守乙现已告老还乡！\n"
                                                       "势力通知：丙现已告老还乡！"));
  EXPECT_THAT(player.tap("势力").tap("官吏").rows(), ElementsAre(HasSubstr("丁|69岁")));
}

}  // namespace
