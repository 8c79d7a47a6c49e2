/*
 * Tests the yearly taxes from assessment to payment. The first tests call the assessment directly
 * and read the store; the later ones end turns and read the log, the tax window and the money as a
 * player would. `endTurnInto` places the date one turn before January, so that a single turn
 * brings the assessment.
 */
#include "Scripts/Managers/FuShuiManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

class Taxes : public InGame {
 protected:
  // Starts from a copy of the player's own member, so whatever isn't set here is the same as the
  // player's. The reference points into the member list; don't hold it across another change to
  // that list.
  static 家族成员属性& addMember(int32_t relation, int32_t age, int32_t spouse = 0) {
    家族成员属性 member = *查找(家族().家族成员列表, 玩家().获取玩家角色序号());
    member.序号 = 玩家().获取家族成员序号基数();
    member.关系序号 = relation;
    member.年龄 = age;
    member.配偶序号 = spouse;
    return 家族().家族成员列表.emplace_back(member);
  }

  /// A new game stands on the date of an assessment.
  static void assess() { FuShuiManager::Instance->赋税年度核定逻辑(); }

  /// The head and one child owe 143 zhu.
  Player& assessSmallHousehold() {
    // The daughter costs 23 and the head 120.
    addMember(关系序号::女儿, 8);
    return endTurnInto(-104, 1, 1);
  }
};

TEST_F(Taxes, ThePollTaxesCountTheHouseholdByAge) {
  struct Case {
    int32_t relation, age, spouse;
    bool alive;
    int64_t childTax, adultTax;
  };
  // At 57 the head is past the adult tax, so the sums below come from the added member alone.
  查找(家族().家族成员列表, 玩家().获取玩家角色序号())->年龄 = 57;
  for (const auto& [relation, age, spouse, alive, childTax, adultTax] : {
           Case{关系序号::儿子, 6, 0, true, 0, 0},
           Case{关系序号::儿子, 7, 0, true, 23, 0},
           Case{关系序号::儿子, 7, 0, false, 0, 0},
           Case{关系序号::女儿, 14, 0, true, 23, 0},
           Case{关系序号::女儿, 15, 0, true, 0, 120},
           Case{关系序号::女儿, 20, 99, true, 0, 0},
           Case{关系序号::配偶, 56, 3, true, 0, 120},
           Case{关系序号::配偶, 57, 3, true, 0, 0},
           Case{关系序号::配偶, 30, 3, false, 0, 0},
           Case{关系序号::母亲, 40, 1, true, 0, 0},
       }) {
    SCOPED_TRACE(formatted("relation {}, aged {}", relation, age));
    addMember(relation, age, spouse).状态 = alive;
    assess();
    EXPECT_EQ(赋税().获取口赋(), childTax);
    EXPECT_EQ(赋税().获取算赋(), adultTax);
    // Leaves the household as it was, so that the cases don't add up.
    家族().家族成员列表.pop_back();
  }
}

// 33 gives 0.99 and so 0. The last income gives 3,000,000,001.5, which no 32-bit integer holds and
// which must lose only its half.
TEST_F(Taxes, TheCommerceTaxIsThreePercentRoundedDown) {
  for (const auto& [income, tax] : {std::pair<int64_t, int64_t>{33, 0}, {100, 3}, {100'000'000'050, 3'000'000'001}}) {
    玩家().设置收支商业收入(income);
    assess();
    EXPECT_EQ(赋税().获取商税(), tax);
  }
}

TEST_F(Taxes, AHouseholdThatOwesNothingHearsNothing) {
  查找(家族().家族成员列表, 玩家().获取玩家角色序号())->年龄 = 57;
  assess();
  EXPECT_THAT(player.endTurns(2).log(), Not(HasSubstr("赋税通知")));
  // The term still reads the full 36 after two turns: with nothing owed it isn't counted down.
  EXPECT_EQ(player.tap("赋税").value("剩余期限"), "36旬");
}

TEST_F(Taxes, EachTaxIsAssessedInJanuaryAndPaidOnItsOwn) {
  玩家().设置收支商业收入(1'234'567);
  EXPECT_THAT(assessSmallHousehold().log(), HasSubstr("赋税通知：赋税已计算完成，共钱37180铢，请按期缴纳！"));
  EXPECT_TRUE(player.seesDotOn("赋税"));
  EXPECT_EQ(player.endTurns().tap("赋税").value("待缴赋税"), "37180铢");

  // 3% of 1,234,567 is 37,037.01, rounded down to 37,037; with 23 and 120 that makes the 37,180
  // announced.
  for (const auto& [tax, amount] : {std::pair{"口赋", 23}, {"算赋", 120}, {"商税", 37'037}}) {
    const std::string pay = formatted("缴纳{}", tax);
    EXPECT_EQ(player.value("剩余期限"), "35旬");
    EXPECT_EQ(player.value(tax), formatted("{}铢", amount));

    // One zhu short must be refused, and the exact amount must leave 0.
    玩家().设置玩家钱财(amount - 1);
    EXPECT_TRUE(player.tap(pay).sees(formatted("您确定要缴纳{}钱{}铢吗？", tax, amount)));
    EXPECT_EQ(player.confirm().toast(), "您的钱不足！");

    玩家().设置玩家钱财(amount);
    EXPECT_EQ(player.tap(pay).confirm().toast(), "缴纳完成！");
    EXPECT_EQ(玩家().获取玩家钱财(), 0);
    EXPECT_EQ(player.tap(pay).toast(), formatted("没有需要缴纳的{}！", tax));
  }
  // The term stayed at 35 before each payment and drops to 0 only once the last tax is paid.
  EXPECT_EQ(player.value("剩余期限"), "0旬");
  EXPECT_FALSE(player.back().seesDotOn("赋税"));
}

TEST_F(Taxes, WhatIsUnpaidAtTheYearsEndIsTakenTwiceEvenIntoDebt) {
  assessSmallHousehold();
  农业().设置仓廪食粮(10'000);
  玩家().设置玩家钱财(100);
  EXPECT_EQ(player.endTurns(35).tap("赋税").value("剩余期限"), "1旬");
  EXPECT_TRUE(player.back().sees("钱：100铢"));

  // Twice 143 is 286, and 100 - 286 = -186. The same turn brings the next assessment, so 143 is
  // owed again with a full term.
  EXPECT_THAT(player.endTurns().log(), HasSubstr("赋税通知：赋税未能按期缴纳，现双倍缴纳，共钱286铢！"));
  EXPECT_TRUE(player.sees("钱：-186铢"));
  EXPECT_EQ(player.tap("赋税").value("待缴赋税"), "143铢");
  EXPECT_EQ(player.value("剩余期限"), "36旬");
}

TEST_F(Taxes, AVideoEarnsAutomaticPaymentWhichPaysAllOrNothing) {
  EXPECT_EQ(player.tap("赋税").tap("切换自动缴纳").confirm().watchVideo().toast(), "获取自动缴纳权限完成！");
  EXPECT_EQ(player.value("自动缴纳"), "开启");
  EXPECT_EQ(player.tap("切换日志通知").value("日志通知"), "关闭");
  player.back();

  // One zhu short of the 143 owed, so nothing may be taken. The failure is logged although notices
  // were switched off above.
  玩家().设置玩家钱财(142);
  EXPECT_THAT(assessSmallHousehold().log(), HasSubstr("赋税通知：您的钱不足，无法完成自动缴纳！"));
  EXPECT_TRUE(player.sees("钱：142铢"));

  玩家().设置玩家钱财(143);
  // The payment is tried again on the next turn and now succeeds, silently because notices are
  // off.
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("自动缴纳完成")));
  EXPECT_TRUE(player.sees("钱：0铢"));
  EXPECT_EQ(player.tap("赋税").value("剩余期限"), "0旬");

  player.tap("切换日志通知").back();
  玩家().设置玩家钱财(143);
  EXPECT_THAT(endTurnInto(-103, 1, 1).log(), HasSubstr("赋税通知：赋税自动缴纳完成，共钱143铢！"));
  EXPECT_FALSE(player.seesDotOn("赋税"));
}

TEST_F(Taxes, ARulerIsLetOffAndNeverAssessedAgain) {
  assessSmallHousehold();
  玩家().设置玩家统治者状态(true);
  EXPECT_EQ(player.tap("赋税").toast(), "您已是皇帝！赋税系统已锁定！");
  // The money is untouched and the debt is 0, so the 143 was dropped, not collected.
  EXPECT_TRUE(player.endTurns().sees("钱：15000铢"));
  EXPECT_EQ(赋税().获取待缴赋税总额(), 0);

  EXPECT_THAT(endTurnInto(-103, 1, 1).log(), Not(HasSubstr("赋税通知")));
  EXPECT_EQ(赋税().获取待缴赋税总额(), 0);
}

}  // namespace
