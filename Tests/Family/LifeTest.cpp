/*
 * Checks what a passing turn does to the family: eating, ageing, recovery, growth, death,
 * conception and birth. Some tests end whole turns and read the log and the members, while others
 * run a single rule of JiaZuManager through drawsOf and compare the random ranges it asked for.
 * Scripted draws are handed out in the order of the requests, so the order of members in the
 * family list and of draws within a rule matters.
 */
#include "Scripts/Managers/JiaZuManager.h"
#include "Scripts/Managers/SaveManager.h"
#include "Tests/Family/Kin.h"
#include "Tests/Support/GameFixture.h"

namespace {

using Range = ScriptedRandom::Range;

// The upper bound of a range is not drawn: kSex ends at 101 and its highest scripted value is 100.
constexpr Range kHealthDecline{0, 3};
constexpr Range kRecovery{0, 6};
constexpr Range kSex{0, 101};

class FamilyLife : public InGame {
 protected:
  // Both draws stay at 1 so that health does not drift by chance; recovery, for one, happens on a
  // 0. One turn is played and the date then put back to the first ten days of January, where the
  // tests count from.
  FamilyLife() {
    phone.random.always(kHealthDecline, 1);
    phone.random.always(kRecovery, 1);
    player.endTurns();
    日期().设置日期旬(1);
  }

  // Runs one rule outside a turn and answers the ranges it drew, in order. An empty answer means
  // that the rule found nobody to roll for.
  std::vector<Range> drawsOf(void (JiaZuManager::*rule)()) {
    return phone.random.drawsOf([rule] { (JiaZuManager::Instance->*rule)(); });
  }
};

TEST_F(FamilyLife, TheHouseholdEatsInFullOrGoesHungry) {
  const int32_t wife = addSpouse(kHead, 45);
  const int32_t daughter = addRelative(关系序号::女儿, 5);
  const int32_t widower = addRelative(关系序号::儿子, 20);
  member(addSpouse(widower, 20)).状态 = false;

  // Head, wife and daughter eat 30 a turn together: 120 leaves 90, and 30 leaves 0 with a warning
  // but no hunger. The parents and the widowed son do not eat from this store.
  农业().设置仓廪食粮(120);
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("仓廪食粮")));
  EXPECT_TRUE(player.sees("食粮：90斤"));
  农业().设置仓廪食粮(30);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("农业通知：仓廪食粮即将耗尽"));
  EXPECT_TRUE(player.sees("食粮：0斤"));

  // One short of 30, nothing is eaten and the 29 remain. Each of the three loses 10 health
  // instead, which takes the daughter from 10 to 0.
  农业().设置仓廪食粮(29);
  member(daughter).健康值 = 10;
  EXPECT_EQ(player.endTurns().title(), "注意");
  EXPECT_THAT(player.log(), HasSubstr("农业通知：仓廪食粮已耗尽，家族成员健康值正在降低"));
  EXPECT_THAT(player.log(), HasSubstr("家族通知：[女儿]张某逝世，终年5岁！"));
  EXPECT_TRUE(player.back().sees("食粮：29斤"));
  for (const int32_t hungry : {kHead, wife}) EXPECT_EQ(member(hungry).健康值, 90);
  for (const int32_t apart : {kFather, widower}) EXPECT_EQ(member(apart).健康值, 100);
}

TEST_F(FamilyLife, MonthsAndYearsPassOnlyForTheLiving) {
  const int32_t seat = 家族().获取家族所在地序号();
  地方().设置地方关系值(seat, 50);
  member(kFather).生命值 = 1;
  member(kMother).生命值 = 100;

  // Two turns stay within January; the third enters February and takes the father's last point of
  // life.
  EXPECT_THAT(player.endTurns(2).log(), Not(HasSubstr("逝世")));
  EXPECT_THAT(player.endTurns().log(), HasSubstr("逝世，终年40岁！"));
  EXPECT_TRUE(player.sees("传承：1年"));

  endTurnInto(-104, 1, 1).endTurns();
  EXPECT_TRUE(player.sees("传承：2年"));
  EXPECT_EQ(地方().获取地方关系值(seat), 52);
  EXPECT_EQ(member(kMother).年龄, 41);
  // Two months have begun, February and the next January, so 100 becomes 98. The father, dead
  // since February, keeps his age and his 0.
  EXPECT_EQ(member(kMother).生命值, 98);
  EXPECT_EQ(member(kFather).年龄, 40);
  EXPECT_EQ(member(kFather).生命值, 0);
}

TEST_F(FamilyLife, TheYoungGainOneAttributeAYearByTheFamilysLevel) {
  // Eighteen is the last age that grows. The son of 19, the dead one and the one without life must
  // cause no draw.
  const int32_t son = addRelative(关系序号::儿子, 18);
  addRelative(关系序号::儿子, 19);
  member(addRelative(关系序号::儿子, 3)).状态 = false;
  member(addRelative(关系序号::儿子, 3)).生命值 = 0;
  家族().设置家族等级(5);

  // The gain is drawn first, then the attribute: 9 points go to index 3, the fourth, making 10
  // into 19. At family level 5 the gain comes from 4 to 9.
  phone.random.next({9, 3});
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员属性自动增长逻辑), ElementsAre(Range{4, 10}, Range{0, 6}));
  EXPECT_THAT(member(son).属性点数(), ElementsAre(10, 10, 10, 19, 10, 10));
  日期().设置日期月(2);
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员属性自动增长逻辑), IsEmpty());
}

TEST_F(FamilyLife, OthersThanThePlayerRecoverByChance) {
  for (const int32_t ill : {kFather, kMother, kHead}) member(ill).健康值 = 50;
  addRelative(关系序号::儿子, 3);
  // The father draws 5 and stays at 50; the mother draws 0, so a second draw of 2 lifts her to 52.
  // The head and the healthy son draw nothing.
  phone.random.next({5, 0, 2});
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员健康值自动恢复逻辑), ElementsAre(kRecovery, kRecovery, Range{1, 3}));
  EXPECT_EQ(member(kFather).健康值, 50);
  EXPECT_EQ(member(kMother).健康值, 52);
}

TEST_F(FamilyLife, ASonWhoDiesWithHisFatherIsSavedDead) {
  const int32_t son = addRelative(关系序号::儿子, 20);
  player.saveTo(1);
  member(kHead).健康值 = 0;
  member(son).生命值 = 0;
  player.endTurns();
  EXPECT_THAT(player.log(), Not(HasSubstr("张青")));

  // Nothing is saved by hand after the turn, so slot 1 can show both deaths only if the turn wrote
  // it after settling them.
  phone.relaunch();
  player.load(1);
  EXPECT_FALSE(member(kHead).状态);
  EXPECT_FALSE(member(son).状态);
  EXPECT_TRUE(member(kFather).状态);
}

TEST_F(FamilyLife, TheFamilyFallsWithItsFaction) {
  势力().设置势力状态(玩家().获取玩家势力序号(), false);
  player.endTurns();
  EXPECT_EQ(家族().获取家族成员存活人数(), 0);
  EXPECT_THAT(player.log(), HasSubstr("[母亲]"));
}

TEST_F(FamilyLife, OnlyCouplesOfTheRightBloodAndAgeConceive) {
  // The rows sit on the limits: husbands from 18 to 55, wives from 18 to 40, whichever of the two
  // is of the blood. Children and grandchildren of either line qualify, great-grandchildren do
  // not.
  const struct {
    int32_t relation, age, spouseAge;
    bool conceives;
  } cases[] = {
      {关系序号::儿子, 18, 40, true},  {关系序号::孙子, 55, 18, true},  {关系序号::外孙, 20, 20, true},
      {关系序号::女儿, 40, 55, true},  {关系序号::孙女, 18, 18, true},  {关系序号::外孙女, 20, 20, true},
      {关系序号::儿子, 17, 20, false}, {关系序号::儿子, 56, 20, false}, {关系序号::儿子, 20, 41, false},
      {关系序号::女儿, 41, 20, false}, {关系序号::女儿, 20, 56, false}, {关系序号::曾孙, 20, 20, false},
  };
  for (const auto& [relation, age, spouseAge, conceives] : cases) {
    const int32_t partner = addRelative(relation, age);
    addSpouse(partner, spouseAge);
    JiaZuManager::Instance->家族成员生育判断逻辑();
    EXPECT_EQ(家族().获取家族待生育列表状态(partner), conceives) << relation << " " << age << " " << spouseAge;
  }
  member(addSpouse(kHead, 18)).状态 = false;
  // Neither the six couples already expecting nor the widowed head may be rolled for again.
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员生育判断逻辑), IsEmpty());
  EXPECT_THAT(家族().家族待生育列表, SizeIs(6));
}

TEST_F(FamilyLife, EachChildOfTheFatherLivingOrDeadMakesTheNextRarer) {
  const int32_t husband = addSpouse(addRelative(关系序号::女儿, 30), 30);
  addRelative(关系序号::外孙, 3, husband);
  member(addRelative(关系序号::外孙女, 1, husband)).状态 = false;
  // Two children, one of them dead, give the range up to 20. A 1 means no conception; a 0 means
  // one, and the sex is then drawn at once.
  phone.random.next({1, 0});
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员生育判断逻辑), ElementsAre(Range{0, 21}));
  EXPECT_THAT(drawsOf(&JiaZuManager::家族成员生育判断逻辑), ElementsAre(Range{0, 21}, kSex));
}

TEST_F(FamilyLife, ChildrenComeAfterNineMonthsUnlessTheMotherDies) {
  phone.random.always(kSex, 100);
  // Enough food for 27 turns, so that hunger does not kill a mother first.
  农业().设置仓廪食粮(5000);
  const int32_t wife = addSpouse(kHead, 18);
  const int32_t lostWife = addSpouse(addRelative(关系序号::儿子, 18), 18);
  const int32_t daughter = addRelative(关系序号::女儿, 18);
  const int32_t lostHusband = addSpouse(daughter, 18);
  endTurnInto(-105, 2, 1);
  ASSERT_THAT(家族().家族待生育列表, SizeIs(3));

  member(lostWife).生命值 = 0;
  member(lostHusband).生命值 = 0;
  // Nine months of three turns make 27: conceived as February begins, born as November begins. The
  // 26th turn must still be silent.
  EXPECT_THAT(player.endTurns(26).log(), Not(HasSubstr("出生")));
  EXPECT_THAT(player.endTurns().log(), HasSubstr("家族通知：您的女儿出生了！\n家族通知：您的外孙女出生了！"));
  // The dead wife's entry goes too, without a birth, while the dead husband's child is born.
  EXPECT_THAT(家族().家族待生育列表, IsEmpty());
  EXPECT_TRUE(SaveManager::取自各库().有效());

  player.tap("家族").choose("下二代").tapRow(0);
  EXPECT_EQ(player.value("出生日期"), "前105年11月");
  EXPECT_EQ(player.value("父亲"), "李某");
  EXPECT_EQ(player.value("母亲"), "张某");
  EXPECT_EQ(家族().家族成员列表.back().姓氏, "李");
  // Numbers run on from the last member, so lostHusband + 1 is the first newborn, the head's own
  // daughter.
  EXPECT_EQ(member(lostHusband + 1).母亲序号, wife);
}

}  // namespace
