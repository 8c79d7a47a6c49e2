/*
 * Plays the military side of a faction: recruiting, disbanding, moving troops, and sieges from the
 * first payment to the last compensation. The smaller tests set the stores to the edge of a rule
 * and script the losses of a battle. The long ones play whole years through the panels, one until
 * the Han have fallen and one until his own house has, so there the rules of money, stability and
 * war must work together.
 */
#include "Tests/Faction/RulerFixture.h"

namespace {

class Army : public AsRuler {
 protected:
  Army() {
    levelRealm();
    player.tap("势力").tap("军事");
  }

  static std::vector<int64_t> populations() {
    return {place(1000).人口, place(1001).人口, place(1002).人口, place(1003).人口, place(1004).人口};
  }
};

/// 河南, held by 600 men, is the first of the list.
class Siege : public Army {
 protected:
  Siege() {
    // Three times this garrison is 1800, the fewest men a siege may start with.
    place(1005).守军 = 600;
    player.tap("攻城");
  }

  // Losses come in pairs, his own first and then the garrison's.
  Player& assault(std::initializer_list<int32_t> losses) {
    phone.random.next(losses);
    return player.tap("进攻");
  }
};

class Reign : public AsRuler {
 protected:
  // The parse stops at the first character that is no digit, which drops the unit behind the
  // number.
  int64_t figure(std::string_view label) { return std::stoll(player.value(label)); }

  /// From the faction panel and back to it.
  void appointGovernors() {
    // The choice of a place for an official lists the places in this same order, so a row number
    // found here serves there too.
    const std::vector<std::string> places = player.tap("郡国").rows();
    player.back().tap("官吏");
    for (size_t row = 0; row < places.size(); ++row) {
      if (!places[row].ends_with("|无")) continue;
      // One selection brings twenty officials, so a new one is due whenever twenty have been used.
      // The count runs on between calls and is also the row of the next official without a place.
      if (governors_ % 20 == 0) player.tap("选拔").confirm();
      player.tapRow(governors_++).tap("任命太守").tapRow(row).confirm().back();
    }
    player.back();
  }

  /// From the faction panel and back to it: takes the first place of the list.
  void conquerOne() {
    const std::string target = player.tap("军事").tap("攻城").rows().front();
    // A row reads like "河南|600人|汉", so the number starts after the first bar. Five times the
    // garrison is more than the three the game demands and leaves room for losses.
    const int64_t wanted = 5 * std::stoll(target.substr(target.find('|') + 1));
    player.back().tap("招募裁撤");
    if (const int64_t lacking = wanted - figure("可调动兵力"); lacking > 0)
      player.type(std::to_string(lacking)).tap("招募").confirm();
    player.back().tap("攻城").tapRow(0).confirm();
    while (player.title() == "交战") player.tap("进攻");
    // A fatal failure only leaves this helper, so the caller has to check for it as well.
    ASSERT_EQ(player.toast(), "战斗胜利！");
    player.back().back().back();
  }

 private:
  size_t governors_ = 0;
};

TEST_F(Army, RecruitingStopsAtTheCapAndAtTheTreasury) {
  EXPECT_EQ(player.value("可招募兵力"), "4500人");
  player.tap("招募裁撤");
  // One zhu short even for 4500, yet 4501 is refused for the cap, which shows that the cap is
  // checked first.
  faction().国库钱财 = 4500 * 200 - 1;
  EXPECT_EQ(player.type("4501").tap("招募").confirm().toast(), "不可超出兵力上限！");
  EXPECT_EQ(player.type("999999999999999").tap("招募").confirm().toast(), "不可超出兵力上限！");
  EXPECT_EQ(player.type("4500").tap("招募").confirm().toast(), "势力钱不足！");

  faction().国库钱财 = int64_t{4500} * 200;
  EXPECT_TRUE(player.tap("招募").sees("您确定要花费势力钱900000铢招募4500人吗？"));
  EXPECT_EQ(player.confirm().value("国库钱财"), "0铢");
  EXPECT_EQ(player.back().value("可调动兵力"), "9500人");
  EXPECT_EQ(player.back().value("人口"), "45500人");
}

TEST_F(Army, WhatIsNoAmountGetsEachButtonsOwnToast) {
  // The last value fits 64 bits but has too many digits for an amount, so it counts as none and
  // not as too many men.
  for (const char* amount : {"", "0", "-1", "1.5", "9223372036854775807"}) {
    EXPECT_EQ(player.tap("招募裁撤").type(amount).tap("招募").toast(), "请输入招募人数！") << amount;
    EXPECT_EQ(player.tap("裁撤").toast(), "请输入裁撤人数！") << amount;
    player.back().tap("兵力调动").tapRow(0).type(amount);
    EXPECT_EQ(player.tap("转为守军").toast(), "请输入兵力人数！") << amount;
    EXPECT_EQ(player.tap("转为可调动兵力").toast(), "请输入兵力人数！") << amount;
    player.back().back();
  }
}

TEST_F(Army, RecruitsComeInProportionAndReturnEvenly) {
  place(1001).人口 = place(1003).人口 = 35'000;
  player.tap("招募裁撤").type("19").tap("招募").confirm();
  // Of 100,000 people, 19 recruits take 1 from each small place and 6 from each large one, rounded
  // down. The 4 still missing all come from place 1001.
  EXPECT_THAT(populations(), ElementsAre(9999, 35'000 - 6 - 4, 9999, 35'000 - 6, 9999));

  player.type("7").tap("裁撤").confirm();
  // Seven men return as one to each of the five places, and the two left over go to the first two.
  EXPECT_THAT(populations(), ElementsAre(10'001, 34'992, 10'000, 34'995, 10'000));
  EXPECT_EQ(faction().国库钱财, 150'000'000 - 19 * 200 - 7 * 100);
}

TEST_F(Army, OnlyMobileTroopsAreDisbandedAndNotForFree) {
  faction().国库钱财 = 5000 * 100 - 1;
  EXPECT_EQ(player.tap("招募裁撤").type("5001").tap("裁撤").confirm().toast(), "可调动兵力不足！");
  EXPECT_EQ(player.type("5000").tap("裁撤").confirm().toast(), "势力钱不足！");
  faction().国库钱财 = int64_t{5000} * 100;
  // The 500 that remain are the guards, who can't be disbanded here.
  EXPECT_EQ(player.tap("裁撤").confirm().back().value("总兵力"), "500人");
}

TEST_F(Army, TroopsMoveBetweenTheFieldAndAGarrison) {
  player.tap("兵力调动").tap("河东");
  EXPECT_EQ(player.type("101").tap("转为可调动兵力").confirm().toast(), "守军兵力不足！");
  EXPECT_EQ(player.type("100").tap("转为可调动兵力").confirm().value("守军"), "0人");
  EXPECT_EQ(player.type("5101").tap("转为守军").confirm().toast(), "可调动兵力不足！");
  EXPECT_EQ(player.type("5100").tap("转为守军").confirm().value("可调动兵力"), "0人");
  EXPECT_THAT(player.back().rows(), testing::Contains("河东|5100人"));
  // The 5100 now in 河东 and 100 in each of the other four.
  EXPECT_EQ(player.back().value("地方守军"), "5500人");
}

TEST_F(Siege, ItStartsOnlyWithTheTroopsTheMoneyAndTheGrain) {
  EXPECT_THAT(player.rows(), testing::AllOf(SizeIs(95), testing::Contains("河南|600人|汉")));
  // Men, money and grain each lack exactly one. Raising them one at a time shows the order of the
  // checks, and that a refused start costs nothing.
  faction().可调动兵力 = 1799;
  faction().国库钱财 = 99'999;
  faction().国库粮食 = 1800 * 30 - 1;
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "兵力需达到1800人（守军三倍兵力）！");
  ++faction().可调动兵力;
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "势力钱不足！");
  ++faction().国库钱财;
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "势力粮不足！");
  ++faction().国库粮食;
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "战斗开始！");
  EXPECT_EQ(faction().国库钱财, 0);
  EXPECT_EQ(faction().国库粮食, 0);
}

TEST_F(Siege, VictoryTakesThePlaceAndPaysForTheFallenEvenIntoDebt) {
  faction().国库钱财 = 100'000;
  player.tapRow(0).confirm();
  EXPECT_EQ(assault({500, 200}).toast(), "进攻成功！");
  EXPECT_TRUE(player.sees("守军\n400人\n我军\n4500人"));
  EXPECT_EQ(assault({900, 400}).toast(), "战斗胜利！");
  EXPECT_TRUE(player.sees("您已拥有此地"));
  // 500 and 900 have fallen, and 1400 at 2400 zhu is 3,360,000. Starting the siege had already
  // emptied the treasury, so all of it becomes debt.
  EXPECT_THAT(player.log(),
              HasSubstr("势力通知：河南之战胜利！\n战斗消耗：本次我军伤亡1400人，势力支出抚恤3360000铢！"));
  EXPECT_THAT(player.back().rows(), SizeIs(94));
  EXPECT_EQ(player.back().tap("兵力调动").rows().back(), "河南|0人");
  EXPECT_EQ(player.back().back().value("国库钱财"), "-3360000铢");
}

TEST_F(Siege, AnArmyThatIsWipedOutDoesNoMoreHarm) {
  faction().可调动兵力 = 1800;
  player.tapRow(0).confirm();
  assault({900, 200});
  assault({500, 200});
  // Only 400 of the 1800 are left, so the drawn 900 is cut to that. No second loss is scripted,
  // because the garrison keeps its 200.
  EXPECT_EQ(assault({900}).toast(), "兵力耗尽，战斗失败！");
  EXPECT_EQ(player.rows().front(), "河南|200人|汉");
  EXPECT_EQ(faction().可调动兵力, 0);
  EXPECT_EQ(faction().国库钱财, 150'000'000 - 100'000 - 1800 * 2400);
}

TEST_F(Siege, GivingUpIsTheOnlyWayOutAndPaysOnce) {
  player.tapRow(0).confirm();
  assault({600, 300});
  // Going back must not leave the battle, or there would be nothing to give up on the next line.
  phone.stage().back();
  EXPECT_EQ(player.tap("放弃").toast(), "战斗放弃！");
  EXPECT_EQ(player.rows().front(), "河南|300人|汉");

  const std::string log = player.log();
  EXPECT_EQ(player.tapRow(0).confirm().tap("放弃").log(), log);
  // Both sieges cost their 100,000, but the 600 fallen of the first are paid for once. The second
  // ended without a fight and adds nothing to the log.
  EXPECT_EQ(faction().国库钱财, 150'000'000 - 2 * 100'000 - 600 * 2400);
}

// Only his health and his table are looked after by hand: every zhu of the war is earned in the game.
TEST_F(Reign, HeGovernsTaxesRecruitsAndBesiegesUntilTheHanFall) {
  constexpr int64_t kWarChest = 140'000'000;
  农业().设置仓廪食粮(1'000'000);
  for (int year = 0; 势力().获取势力状态(1000); ++year) {
    ASSERT_LT(year, 10);
    // Heavy taxes take 40 off the stability at each collection, so after two years he turns to
    // light ones, which give 10 back.
    player.tap("势力").tap("内政").tap("调整赋税").choose(year < 2 ? "重税" : "轻税").tap("调整").confirm();
    player.back().back();
    while (势力().获取势力郡国数量(1000) > 0 && figure("国库钱财") > kWarChest) ASSERT_NO_FATAL_FAILURE(conquerOne());
    // Comes after the conquests and before the turns, since a place without a governor loses
    // support.
    appointGovernors();
    玩家().设置玩家健康值(100);
    // 36 turns are a year of ten-day periods. Once the Han hold no place, a single turn is enough
    // to end them.
    player.back().endTurns(势力().获取势力郡国数量(1000) > 0 ? 36 : 1);
  }
  EXPECT_THAT(player.log(), HasSubstr("势力通知：汉不复存在了！"));
  EXPECT_THAT(player.endTurns(3).log(), Not(testing::AnyOf(HasSubstr("不复存在"), HasSubstr("没有太守"))));

  player.saveTo(1).wait(5);
  phone.relaunch();
  // The conquest must have been saved: no place is left to besiege after the relaunch.
  EXPECT_TRUE(player.load(1).tap("势力").tap("军事").tap("攻城").sees("天下已定"));
}

TEST_F(Reign, AnArmyThatHeCannotKeepCostsHimFactionAndFamily) {
  player.tap("势力").tap("军事").tap("招募裁撤");
  // Recruits all he may, so that the upkeep outgrows the treasury and every shortage eats into the
  // stability.
  player.type(std::to_string(figure("可招募兵力"))).tap("招募").confirm().back().back().back();
  EXPECT_THAT(player.endTurns(30).log(), HasSubstr("势力通知：张不复存在了！"));
  EXPECT_EQ(家族().获取家族成员存活人数(), 0);
  // The interstitial covers the ending and has to be closed before its text can be read.
  EXPECT_TRUE(player.closeInterstitial().sees("因势力灭亡"));
  EXPECT_EQ(player.tap("复活").toast(), "势力已经灭亡，不可复活！");
  EXPECT_EQ(player.tap("选择继承人").toast(), "势力已经灭亡，不可继承！");
}

}  // namespace
