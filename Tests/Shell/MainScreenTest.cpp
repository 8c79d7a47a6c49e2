/*
 * Checks messages on the start screen and, in a running game, what ending a turn does to the date,
 * log, gift offers and red dots. Some tests jump to a chosen turn, some change the stores directly
 * and some tap as a player would. The two aliases give the suites their own names on top of the
 * shared fixtures.
 */
#include "Scripts/Managers/Panel.h"
#include "Tests/Support/GameFixture.h"

namespace {

using Messages = AtStart;
using MainScreen = InGame;

TEST_F(Messages, EachToastLivesItsOwnTwoSeconds) {
  const auto& toasts = phone.stage().toasts().children();
  提示("一");
  player.wait(1);
  提示("二");
  // The first toast is now 1.9 seconds old and the second 0.9; another 0.2 takes the first past
  // its two seconds.
  player.wait(0.9F);
  EXPECT_THAT(toasts, SizeIs(2));
  player.wait(0.2F);
  EXPECT_THAT(toasts, SizeIs(1));
  player.wait(1);
  EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Messages, EachDialogRunsOnlyItsOwnActionAndOnlyOnYes) {
  std::string ran;
  for (const char* name : {"一", "二", "三"}) 确认(name, [&ran, name] { ran += name; });
  // The three dialogs are answered in turn with no, yes and back, so only the middle one may add
  // its name.
  player.cancel().confirm().back();
  EXPECT_EQ(ran, "二");
  EXPECT_EQ(player.title(), "开始界面");
}

TEST_F(Messages, QuittingAsksFirst) {
  player.tap("退出游戏").cancel();
  EXPECT_FALSE(phone.host.hasQuit);
  player.tap("退出游戏").confirm();
  EXPECT_TRUE(phone.host.hasQuit);
}

TEST_F(MainScreen, TheCalendarCarriesAndTheCourtNamesItsEras) {
  struct Case {
    int32_t year, month, xun;
    const char* date;
  };
  // Years before 1 are negative and shown with 前. Year -5 shows that an era can end within a year:
  // 太初元将 in month 6, 建平 by month 9.
  const Case cases[] = {
      {-105, 1, 2, "元封六年  前105年1月中旬 冬"}, {-104, 1, 1, "太初元年  前104年1月上旬 冬"},
      {-80, 8, 1, "元凤元年  前80年8月上旬 夏"},   {-79, 1, 1, "元凤二年  前79年1月上旬 冬"},
      {-5, 6, 1, "太初元将元年  前5年6月上旬 夏"}, {-5, 9, 1, "建平二年  前5年9月上旬 秋"},
      {1, 1, 1, "元始元年  1年1月上旬 冬"},        {1, 1, 3, "元始元年  1年1月下旬 冬"},
  };
  for (const auto& [year, month, xun, date] : cases)
    EXPECT_THAT(endTurnInto(year, month, xun).screen(), HasSubstr(date));

  日期().设置日期纪年(99);
  EXPECT_TRUE(endTurnInto(107, 1, 1).sees("新纪元年  107年"));
}

TEST_F(MainScreen, ARulersEraKeepsItsNameAndAsksForANewOneAtAHundred) {
  玩家().设置玩家统治者状态(true);
  EXPECT_TRUE(endTurnInto(-104, 1, 1).sees("元封七年"));
  // The hundredth year does not fit the count, so the era starts over at 元年 and the log asks for a
  // new name.
  日期().设置日期纪年(99);
  EXPECT_THAT(endTurnInto(-100, 1, 1).log(),
              testing::StartsWith("——元封元年  前100年 1月 冬——\n系统通知：请重新更改年号！"));
  EXPECT_THAT(endTurnInto(-100, 2, 1).log(), Not(HasSubstr("请重新更改年号")));
}

TEST_F(MainScreen, TheLogStartsAfreshEachMonth) {
  日志("正月的事");
  // Two turns from 上旬 reach 下旬 of the same month; the third opens month 2 and clears the log.
  EXPECT_THAT(player.endTurns(2).log(), HasSubstr("正月的事"));
  EXPECT_THAT(player.endTurns().log(), testing::StartsWith("——元封六年  前105年 2月 冬——"));
  EXPECT_THAT(player.log(), Not(HasSubstr("正月的事")));
}

TEST_F(MainScreen, TheGiftPackIsOfferedEveryThirdYearWhileOffersLast) {
  EXPECT_EQ(player.tap("完成回合").title(), "礼包兑换");
  EXPECT_TRUE(player.back().tap("完成回合").sees("剩余次数：19"));
  EXPECT_EQ(player.back().cancel().title(), "奖励礼包");
  EXPECT_EQ(player.tap("放弃").confirm().toast(), "您放弃了奖励礼包！");

  const auto offersLeftAfter = [&](int32_t year) {
    endTurnInto(year, 1, 3);
    return 玩家().获取奖励礼包推送次数();
  };
  // Offers come every third year from -105. -104 is off that rhythm; -48 is 57 years on and takes
  // one; -45 is 60 years on, yet the count stays at 18. -102 is due as well, but by then none are
  // left.
  EXPECT_EQ(offersLeftAfter(-104), 19);
  EXPECT_EQ(offersLeftAfter(-48), 18);
  EXPECT_EQ(offersLeftAfter(-45), 18);
  玩家().设置奖励礼包推送次数(0);
  EXPECT_EQ(offersLeftAfter(-102), 0);
}

TEST_F(MainScreen, RedDotsFollowWhatWaitsForThePlayer) {
  EXPECT_TRUE(player.seesDotOn("学业"));
  EXPECT_TRUE(player.seesDotOn("家族"));
  for (const char* quiet : {"赋税", "官职", "爵位", "事务"}) EXPECT_FALSE(player.seesDotOn(quiet)) << quiet;

  for (int32_t type = 1; type <= 6; ++type) 学业().设置阶级(type, XueYeData::最高阶级);
  家族().设置家族成员配偶序号(3, 2);
  赋税().设置赋税(1, 23);
  事务().事务接取列表.emplace_back();
  刷新红点();
  EXPECT_FALSE(player.seesDotOn("学业"));
  EXPECT_FALSE(player.seesDotOn("家族"));
  EXPECT_TRUE(player.seesDotOn("赋税"));
  EXPECT_TRUE(player.seesDotOn("事务"));
}

TEST_F(MainScreen, TheEmptyPanelsSaySoAndOpenAndCloseWithTheirSounds) {
  for (const std::string panel : {"成就", "亲随"}) {
    EXPECT_TRUE(player.tap(panel).sees("暂无" + panel));
    EXPECT_EQ(phone.effects.clip, "open");
    EXPECT_EQ(player.back().title(), "游戏主界面");
    EXPECT_EQ(phone.effects.clip, "close");
  }
}

}  // namespace
