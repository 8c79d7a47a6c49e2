/*
 * Covers study by hand and the automatic study that runs as a turn ends. Practice costs 200, is
 * limited to one a quarter across the types and fills a grade in four steps; advancing costs 1000,
 * raises the attribute and starts the next grade empty. The tests set grades, progress and money
 * directly, then check the toasts, the log and the sums left over.
 */
#include "Tests/Support/GameFixture.h"

namespace {

constexpr ScriptedRandom::Range kGain{2, 6};

class Study : public InGame {
 protected:
  // Switches it on without the video that a player has to watch. Type 0 picks a type at random.
  void switchOnAutomatic(int32_t type) {
    玩家().设置开关(自动功能表::学业自动研习.状态, true);
    玩家().设置学业自动研习学业类型序号(type);
  }
};

TEST_F(Study, OnePracticeAQuarterForTwoHundredZhu) {
  玩家().设置玩家钱财(199);
  EXPECT_TRUE(player.seesDotOn("学业"));
  EXPECT_TRUE(player.tap("学业").sees("当前可进行研习\n【军事】一阶\n未研习\n0/4"));
  EXPECT_TRUE(player.tap("研习外交").sees("您确定要花费钱200铢研习外交吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足200铢！");

  玩家().设置玩家钱财(200);
  EXPECT_EQ(player.tap("研习外交").confirm().toast(), "研习完成！钱-200铢");
  EXPECT_TRUE(player.sees("当前不可进行研习"));
  EXPECT_TRUE(player.sees("【外交】一阶\n初窥\n1/4"));
  // The quarter's practice is shared: 外交 has used it up for 军事 as well.
  EXPECT_EQ(player.tap("研习军事").toast(), "每季度仅可研习一次！");
  EXPECT_FALSE(player.back().seesDotOn("学业"));
  EXPECT_TRUE(player.sees("钱：0铢"));
}

TEST_F(Study, PracticeReopensAsEachSeasonBegins) {
  std::vector<std::pair<int32_t, int32_t>> openings;
  for (int turn = 0; turn < 36; ++turn) {
    // Cleared before each turn, so a dot can only mean that this very turn reopened practice. The
    // 36 turns cover one year.
    学业().设置可研习状态(false);
    if (player.endTurns().seesDotOn("学业")) openings.emplace_back(日期().获取日期月(), 日期().获取日期旬());
  }
  EXPECT_EQ(openings, (decltype(openings){{3, 1}, {6, 1}, {9, 1}, {12, 1}}));
}

TEST_F(Study, MasteryAdvancesAGradeUpToTheFifth) {
  学业().设置勇猛阶级(4);
  学业().设置勇猛研习进度(4);
  玩家().设置玩家勇猛点数(20);
  玩家().设置玩家钱财(999);
  EXPECT_EQ(player.tap("学业").tap("进阶军事").toast(), "研习进度需达到精通！");
  EXPECT_EQ(player.tap("研习勇猛").toast(), "研习进度已达到精通，当前可进阶！");
  EXPECT_EQ(player.tap("进阶勇猛").confirm().toast(), "您的钱不足1000铢！");

  玩家().设置玩家钱财(1000);
  // 5 is the highest gain in the range, and takes 20 to 25.
  phone.random.always(kGain, 5);
  EXPECT_EQ(player.tap("进阶勇猛").confirm().toast(), "进阶完成！勇猛+5");
  EXPECT_TRUE(player.sees("【勇猛】五阶\n未研习\n0/4"));
  EXPECT_EQ(player.tap("进阶勇猛").toast(), "已满阶！");
  EXPECT_EQ(player.tap("研习勇猛").toast(), "已满阶！");
  EXPECT_EQ(player.back().tap("个人").value("勇猛"), "25");
  EXPECT_EQ(player.value("钱财"), "0铢");
}

TEST_F(Study, AVideoUnlocksAutomaticStudyWhichAdvancesAndThenPractises) {
  学业().设置谋略研习进度(4);
  phone.random.always(kGain, 3);
  EXPECT_EQ(player.tap("学业").tap("自动研习").choose("谋略").toast(), "更改类型完成！");
  EXPECT_TRUE(player.sees("当前类型:谋略"));
  EXPECT_EQ(player.tap("切换自动研习").confirm().watchVideo().toast(), "获取自动研习权限完成！");
  EXPECT_EQ(player.value("自动研习"), "开启");

  // Advancing does not use up the quarter's practice, so the next turn can still practise.
  EXPECT_THAT(player.back().back().endTurns().log(), HasSubstr("学业通知：谋略自动进阶完成！谋略+3"));
  EXPECT_THAT(player.endTurns().log(), HasSubstr("学业通知：谋略自动研习完成！"));
  // 15000 less 1000 and 200. The turns after that cost nothing until March begins and allows the
  // second practice.
  EXPECT_TRUE(player.endTurns(3).sees("钱：13800铢"));
  EXPECT_TRUE(player.endTurns().tap("学业").sees("【谋略】二阶\n入门"));
}

TEST_F(Study, WithItsNoticeOffAutomaticStudyLogsOnlyWhatStopsIt) {
  player.tap("学业").tap("自动研习").tap("切换日志通知").back().back();
  学业().设置军事阶级(5);
  学业().设置内政研习进度(4);
  const auto turn = [&](int32_t type, int64_t money) {
    switchOnAutomatic(type);
    玩家().设置玩家钱财(money);
    return endTurnInto(-105, 2, 1).log();
  };
  // The calls build on one another. 199 and 999 change nothing, 1000 advances 内政, and 200 then
  // practises in the new grade, so their order cannot be changed.
  EXPECT_THAT(turn(属性序号::内政, 199), HasSubstr("学业通知：您的钱不足，无法自动研习！"));
  EXPECT_THAT(turn(属性序号::内政, 999), HasSubstr("学业通知：您的钱不足1000铢，无法自动进阶！"));
  EXPECT_THAT(turn(属性序号::军事, 999), HasSubstr("学业通知：军事已满阶，无需自动研习！"));
  EXPECT_THAT(turn(属性序号::内政, 1000), Not(HasSubstr("学业通知")));
  EXPECT_THAT(turn(属性序号::内政, 200), Not(HasSubstr("学业通知")));
  EXPECT_TRUE(player.tap("学业").sees("【内政】二阶\n初窥"));
}

TEST_F(Study, RandomStudyKeepsToOpenTypesAndStopsSilentlyWhenNoneIsLeft) {
  switchOnAutomatic(0);
  for (int32_t type = 属性序号::军事; type <= 属性序号::勇猛; ++type) 学业().设置阶级(type, 5);
  学业().设置学识阶级(4);
  学业().设置学识研习进度(4);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("学识自动进阶完成"));
  // With 学识 now at the fifth grade too, random study has nothing left to pick. Unlike a fixed type
  // it says nothing, and the money stays at 15000 - 1000.
  EXPECT_THAT(player.endTurns(2).log(), Not(HasSubstr("学业通知")));
  EXPECT_TRUE(player.sees("钱：14000铢"));
}

}  // namespace
