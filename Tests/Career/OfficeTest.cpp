/*
 * Follows an official's career from entry to its end by dismissal, resignation or age, and checks
 * the dots the main screen shows for waiting work. The fixture pins the random draws, so a month
 * of three turns brings two affairs and the sums in the tests can be worked out exactly. Tests
 * place the player with hold, end turns from the main screen and work in the office panel, so a
 * helper that opens the panel has to go back before turns are ended again. The tests that end a
 * career share one check of what is lost.
 */
#include "Engine/RichText.h"
#include "Scripts/Managers/GuanZhiManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

constexpr ScriptedRandom::Range kAffairsDraw{1, 3};

/// Two affairs a month, for a player who neither starves nor sickens.
class Office : public InGame {
 protected:
  Office() {
    // A first draw of 1 leads to a second one, and a second 1 makes the month's total two affairs.
    phone.random.always(kAffairsDraw, 1);
    // In this range a 0 costs a point of health, so a steady 1 keeps it level over many turns.
    phone.random.always({0, 3}, 1);
    农业().设置仓廪食粮(1'000'000);
    家族().设置家族成员生命值(玩家().获取玩家角色序号(), 600);
    玩家().设置玩家学识点数(30);
  }

  void hold(int32_t office, int32_t points, int32_t pending) {
    玩家().设置玩家官职序号(office);
    玩家().设置玩家政绩值(points);
    玩家().设置官职待处理事务(pending);
  }

  // Starts and ends on the main screen. The loop relies on the dot going out with the last affair,
  // however many the month brought.
  void workAMonth() {
    player.endTurns(3).tap("官职");
    while (player.seesDotOn("处理事务")) player.tap("处理事务");
    player.back();
  }

  // Expects the main screen. Learning is still at least 30 here, so the refusal comes from the
  // former career and not from the entry requirement.
  void expectCareerOver() {
    EXPECT_TRUE(player.tap("官职").sees("尚无官职"));
    EXPECT_EQ(player.tap("我要入仕").confirm().toast(), "您不可再次任职！");
    EXPECT_EQ(玩家().获取玩家政绩值(), 0);
    EXPECT_EQ(玩家().获取官职待处理事务(), 0);
  }

  // The age is kept in the family record and not in the player, so the player's role number must
  // be found in that list.
  static void setAge(int32_t age) { 查找(家族().家族成员列表, 玩家().获取玩家角色序号())->年龄 = age; }

  static std::string lastLifeEntry() { return engine::plainText(玩家().日志列表.back().内容); }
};

TEST_F(Office, ACommonerBecomesAClerkAndIsPaidPromotedAndEnnobled) {
  玩家().设置玩家学识点数(29);
  EXPECT_EQ(player.tap("官职").value("我的学识"), "29");
  EXPECT_EQ(player.tap("我要入仕").confirm().toast(), "学识不足30点！");
  玩家().设置玩家学识点数(30);
  EXPECT_EQ(player.tap("我要入仕").confirm().toast(), "入仕完成！");
  EXPECT_EQ(player.value("月俸"), "800铢");
  EXPECT_TRUE(player.sees("书佐\n(0)\n0/200\n啬夫\n(200)\n您距离晋升啬夫还需要200点政绩值！"));
  EXPECT_EQ(player.tap("处理事务").toast(), "没有需要处理的事务！");
  EXPECT_TRUE(player.back().sees("身份：百姓"));

  EXPECT_TRUE(player.endTurns(3).sees("钱：15800铢"));
  EXPECT_THAT(player.log(), HasSubstr("官职通知：您的官职事务无积压，功勋值+3！"));
  EXPECT_THAT(player.log(), HasSubstr("官职通知：您有2件新事务需处理！"));
  EXPECT_EQ(player.tap("官职").tap("处理事务").toast(), "处理完成！政绩值+12");
  EXPECT_EQ(player.value("待处理事务"), "1件");
  EXPECT_EQ(player.tap("处理事务").tap("晋升").toast(), "您的政绩值不足！");
  player.back();

  // Each month adds 2 affairs at 12 points, so nine months give 216, past the 200 needed. The
  // promotion does not spend them.
  for (int month = 2; month <= 9; ++month) workAMonth();
  EXPECT_TRUE(player.tap("官职").sees("您当前可以晋升至啬夫！"));
  EXPECT_TRUE(player.seesDotOn("晋升"));
  EXPECT_EQ(player.tap("晋升").toast(), "晋升完成！");
  EXPECT_EQ(player.value("政绩值"), "216");
  EXPECT_EQ(player.value("月俸"), "1000铢");
  EXPECT_FALSE(player.seesDotOn("晋升"));
  EXPECT_EQ(lastLifeEntry(), "您的官职晋升至啬夫！");
  player.back();

  for (int month = 10; month <= 17; ++month) workAMonth();
  // Seventeen months without a backlog at 3 merit each make 51, enough for the first rank at 50
  // and 69 short of the second at 120.
  EXPECT_EQ(player.tap("爵位").value("我的功勋值"), "51");
  EXPECT_EQ(player.tap("我要晋爵").confirm().toast(), "晋爵完成！");
  EXPECT_TRUE(player.sees("您距离晋升上造还需要69点功勋值！"));
  EXPECT_THAT(player.log(), HasSubstr("爵位通知：您的爵位晋升至公士！"));
}

TEST_F(Office, PromotionGoesOneStepATapAndEndsAtTheTop) {
  // The points suffice for both remaining steps, yet one tap moves him up by one.
  hold(10, 23000, 0);
  EXPECT_EQ(player.tap("官职").tap("晋升").value("月俸"), "4500铢");
  EXPECT_TRUE(player.tap("晋升").sees("您已位极人臣"));
  EXPECT_FALSE(player.sees("可以晋升"));
  EXPECT_FALSE(player.seesDotOn("晋升"));
  EXPECT_EQ(player.tap("晋升").toast(), "您的官职已达到最高等级！");
}

TEST_F(Office, AMonthBringsOneToThreeAffairs) {
  const auto issue = [&](std::initializer_list<int32_t> draws) {
    // Pending affairs go back to zero each time, so the returned count is that of a single issue.
    hold(1, 0, 0);
    phone.random.next(draws);
    const auto drawn = phone.random.drawsOf([] { GuanZhiManager::Instance->官职事务发放逻辑(); });
    EXPECT_EQ(drawn, std::vector(draws.size(), kAffairsDraw));
    return 玩家().获取官职待处理事务();
  };
  EXPECT_EQ(issue({2}), 1);
  EXPECT_EQ(issue({1, 1}), 2);
  EXPECT_EQ(issue({1, 2}), 3);
}

TEST_F(Office, ABacklogCostsTheMeritThenTheSalaryThenTheOffice) {
  // With two new affairs a month, 4 become 6, which costs the merit but not yet the salary.
  hold(4, 1000, 4);
  玩家().设置玩家身份序号(身份序号::官员);
  EXPECT_THAT(player.endTurns(3).log(), HasSubstr("官职通知：您的官职事务存在积压，本月未能获得功勋值！"));
  EXPECT_EQ(玩家().获取玩家功勋值(), 0);
  EXPECT_EQ(玩家().获取收支系统收入(), 1500);

  // Handling one leaves 5, and two new ones make 7, more than the 6 allowed, so the income stays
  // at 1500.
  player.tap("官职").tap("处理事务").back();
  EXPECT_THAT(player.endTurns(3).log(), HasSubstr("官职界面：事务积压超过6件，本月月俸已被处罚！"));
  EXPECT_EQ(玩家().获取收支系统收入(), 1500);

  // Six months add 12 to the 7. One is then handled, so that the next month lands exactly on the
  // limit: 18 + 2 = 20.
  EXPECT_EQ(player.endTurns(18).tap("官职").value("待处理事务"), "19件");
  player.tap("处理事务").back();
  EXPECT_THAT(player.endTurns(3).log(), HasSubstr("官职界面：事务积压达到20件，您被罢免了！"));
  EXPECT_TRUE(player.sees("身份：官员"));
  EXPECT_EQ(玩家().获取玩家本代最高官职序号(), 4);
  expectCareerOver();
}

TEST_F(Office, ResigningEndsTheCareerButKeepsItsHighestOffice) {
  hold(6, 4000, 3);
  EXPECT_EQ(player.endTurns().tap("官职").tap("辞官").confirm().toast(), "辞官完成！");
  EXPECT_THAT(player.log(), HasSubstr("官职通知：您辞去了官职！"));
  EXPECT_EQ(lastLifeEntry(), "您辞去了官职！");

  // These two turns complete the month begun before he resigned, and month's end brings no office
  // notice.
  EXPECT_THAT(player.endTurns(2).log(), Not(HasSubstr("官职通知")));
  EXPECT_EQ(玩家().获取玩家本代最高官职序号(), 6);
  expectCareerOver();
}

TEST_F(Office, AtSeventyHeRetiresFromTheOfficeHeLastReached) {
  hold(8, 11000, 1);
  玩家().设置玩家身份序号(身份序号::官员);
  setAge(69);
  // The promotion to office 9 happens at 69, so the highest office read later must come from this
  // step and not from the 8 set above.
  player.endTurns().tap("官职").tap("晋升").back();

  setAge(70);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("官职界面：您的年龄达到70岁，现已卸任官职！"));
  EXPECT_EQ(lastLifeEntry(), "您的年龄达到70岁，卸任了官职！");
  EXPECT_TRUE(player.sees("身份：百姓"));
  EXPECT_EQ(玩家().获取玩家本代最高官职序号(), 9);
  expectCareerOver();
}

TEST_F(Office, AutomaticHandlingClearsTheDeskAndPromotesOnceAMonth) {
  // Left alone, 19 affairs would grow to 21 by the end of the month, past the 20 that cost the
  // office.
  hold(1, 5000, 19);
  player.tap("官职").tap("自动处理").tap("切换自动处理").confirm().watchVideo();
  EXPECT_EQ(player.value("自动处理"), "开启");
  EXPECT_THAT(player.back().back().endTurns(2).log(), HasSubstr("官职通知：自动处理19件事务，政绩值+228！"));
  EXPECT_EQ(玩家().获取玩家官职序号(), 2);

  player.tap("官职").tap("自动处理").tap("切换日志通知").back().back().endTurns();
  EXPECT_THAT(player.log(), Not(HasSubstr("自动处理")));
  EXPECT_THAT(player.log(), HasSubstr("官职通知：您的官职晋升至县丞！"));
  // 19 affairs at 12 points give 228, and the two new ones, handled in office 2, add 28 more to
  // the 5000.
  EXPECT_EQ(玩家().获取玩家政绩值(), 5256);
  // The income is above the 1000 that 啬夫 earns, so the promotion to 县丞 comes before the month's
  // pay.
  EXPECT_EQ(玩家().获取收支系统收入(), 1200);
}

TEST_F(Office, TheMainScreenDotsWhatWaitsInEitherPanel) {
  struct Case {
    int32_t step;
    int32_t points;
    /// Pending affairs, or a fief to collect.
    bool work;
    bool dot;
  };
  // Without an office, points light nothing. One point decides at 199 and 200, and at the top only
  // pending work counts.
  for (const auto& [office, points, work, dot] : std::vector<Case>{{0, 500, false, false},
                                                                   {1, 199, false, false},
                                                                   {1, 200, false, true},
                                                                   {12, 99999, true, true},
                                                                   {12, 99999, false, false}}) {
    hold(office, points, work ? 1 : 0);
    EXPECT_EQ(player.tap("官职").back().seesDotOn("官职"), dot) << office << ", " << points;
  }
  for (const auto& [rank, merit, work, dot] : std::vector<Case>{{0, 500, true, false},
                                                                {1, 119, false, false},
                                                                {1, 120, false, true},
                                                                {20, 99999, true, true},
                                                                {20, 99999, false, false}}) {
    玩家().设置玩家爵位序号(rank);
    玩家().设置玩家功勋值(merit);
    玩家().设置爵位食邑可否征收状态(work);
    EXPECT_EQ(player.tap("爵位").back().seesDotOn("爵位"), dot) << rank << ", " << merit;
  }

  // The loops end with an empty desk and no fief at the top of both ladders, so both dots must
  // come from the new year itself.
  endTurnInto(-104, 1, 1);
  EXPECT_TRUE(player.seesDotOn("官职"));
  EXPECT_TRUE(player.seesDotOn("爵位"));
}

}  // namespace
