/*
 * Works the family panels by tapping as a player would: generation tabs, renaming, lineage,
 * matchmaking and the management page. A test plants relatives and money directly, then reads
 * rows, values and toasts, and looks at the stores to confirm what changed. Prices are tested one
 * coin short and then exact, so a refused purchase must leave both the money and the state as they
 * were for the next step.
 */
#include "Tests/Family/Kin.h"
#include "Tests/Support/GameFixture.h"

namespace {

using testing::AllOf;
using testing::StartsWith;
using FamilyPanels = InGame;
using Matchmaking = InGame;
using FamilyManagement = InGame;

TEST_F(FamilyPanels, TabsSortTheLivingAndTheDeadByGeneration) {
  const int32_t son = addRelative(关系序号::儿子, 20);
  const int32_t wife = addSpouse(son, 19);
  // A value unlike the other tens shows that the row prints each attribute under its own label.
  member(son).勇猛点数 = 33;
  member(son).健康值 = 40;
  member(wife).状态 = false;
  addRelative(关系序号::外曾外孙女, 1);

  EXPECT_THAT(player.tap("家族").rows(), ElementsAre(AllOf(StartsWith("[本人]张青"), HasSubstr("配偶:无"))));
  EXPECT_THAT(player.choose("上一代").rows(), ElementsAre(StartsWith("[父亲]"), StartsWith("[母亲]")));
  EXPECT_THAT(player.choose("下三代").rows(), SizeIs(1));
  // Six rows: both parents, the head, the son, his dead wife and the great-granddaughter.
  EXPECT_THAT(player.choose("全部").rows(), SizeIs(6));
  EXPECT_THAT(player.choose("下一代").rows(),
              ElementsAre("[儿子]张某|状态:在世|年龄:20岁|军事:10|内政:10|外交:10|位置:河东|谋略:10|学识:10|勇猛:33|"
                          "配偶:李某|健康|40/100|40",
                          AllOf(StartsWith("[儿媳]李某|状态:逝世"), HasSubstr("位置:-"))));
  EXPECT_EQ(player.tapRow(1).toast(), "此家族成员已逝世！");
  EXPECT_EQ(player.tapRow(0).value("配偶"), "李某");
  EXPECT_EQ(player.value("父亲"), "-");
  // Returning from a member's details keeps the chosen tab, while leaving the panel and opening it
  // again goes back to 本代.
  EXPECT_TRUE(player.back().sees("当前列表:下一代"));
  EXPECT_TRUE(player.back().tap("家族").sees("当前列表:本代"));
}

TEST_F(FamilyPanels, OnlyAChildIsRenamedAndOnlyToACleanName) {
  // With this surname in front, 八蛋 becomes a common insult, which the rename must refuse by either
  // way.
  member(addRelative(关系序号::女儿, 3)).姓氏 = "王";
  EXPECT_FALSE(player.tap("家族").tapRow(0).sees("更名"));
  player.back().choose("下一代").tapRow(0).tap("更名");
  // An empty name is refused on the tap, a forbidden one after the confirmation. Neither the price
  // nor the video comes into it yet.
  for (const char* way : {"更名", "免费更名"}) {
    EXPECT_EQ(player.type("").tap(way).toast(), "请输入名称！");
    EXPECT_EQ(player.type("八蛋").tap(way).confirm().toast(), "包含敏感词！");
  }

  玩家().设置玩家钱财(499);
  EXPECT_TRUE(player.type("昭君").tap("更名").sees("您确定要花费钱500铢将其姓名更改为王昭君吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");
  玩家().设置玩家钱财(500);
  // The name is not typed again: it outlasts the refused payment. Once the rename succeeds, the
  // field opens empty.
  EXPECT_EQ(player.tap("更名").confirm().toast(), "更名完成！");
  EXPECT_TRUE(player.sees("王昭君"));
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
  EXPECT_EQ(player.tap("更名").value("名称"), "");
  EXPECT_TRUE(player.back().back().sees("[女儿]王昭君"));
}

TEST_F(FamilyPanels, AFinishedVideoRenamesForFree) {
  addRelative(关系序号::儿子, 3);
  玩家().设置玩家钱财(0);
  player.tap("家族").choose("下一代").tapRow(0).tap("更名").type("去病");
  // A skipped video leaves the player on the rename page with the typed name still there, so the
  // second try needs no typing.
  EXPECT_EQ(player.tap("免费更名").confirm().skipVideo().title(), "成员更名");
  EXPECT_EQ(家族().家族成员列表.back().名称, "某");
  EXPECT_EQ(player.tap("免费更名").confirm().watchVideo().title(), "成员详情");
  EXPECT_TRUE(player.sees("张去病"));
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
}

TEST_F(FamilyPanels, TheLineageListsPastHeadsInOrder) {
  EXPECT_THAT(player.tap("家族").tap("家族世系").rows(), IsEmpty());
  家族().新增家族世系("张青", 70, -123, 4, -53, 9);
  // This life crosses the change of era, which has no year 0: January 80 BC to December 6 AD is 80
  // + 6 - 1 = 85 years.
  家族().新增家族世系("张安", 85, -80, 1, 6, 12);
  EXPECT_THAT(player.back().tap("家族世系").rows(), ElementsAre("第1代|张青|70岁", "第2代|张安|85岁"));
  EXPECT_EQ(player.tapRow(1).value("世系"), "第2代");
  EXPECT_EQ(player.value("出生年月"), "前80年1月");
  EXPECT_EQ(player.value("逝世年月"), "6年12月");
}

TEST_F(Matchmaking, OnlyUnmarriedAdultsWhoAreNoEldersAreListed) {
  addRelative(关系序号::祖父, 70);
  addRelative(关系序号::儿子, 17);
  member(addRelative(关系序号::儿子, 30)).状态 = false;
  addRelative(关系序号::曾孙女, 18);
  // A dead wife still fills the spouse link, so the head counts as married and is not listed.
  member(addSpouse(kHead, 18)).状态 = false;
  // The last column is the sum of the attributes, six times 10.
  EXPECT_THAT(player.tap("家族").tap("家族姻缘").rows(), ElementsAre("张某|18 岁|曾孙女|60"));
}

TEST_F(Matchmaking, EachBatchIsPaidForAndThereAreFourAtMost) {
  玩家().设置玩家钱财(999);
  EXPECT_TRUE(player.tap("家族").tap("家族姻缘").tapRow(0).sees("您确定要为[本人]张青选择配偶吗？您将花费钱*1000铢！"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足1000铢！");
  // After the 1000 for the batch 99 are left, one short of the 100 for a change.
  玩家().设置玩家钱财(1099);
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "钱-1000铢！");
  EXPECT_EQ(player.tap("换一批").confirm().toast(), "您的钱不足100铢！");
  // The candidates have been paid for, so the back key does not close them; 放弃 does.
  EXPECT_FALSE(phone.stage().back());

  // Three changes at 100 leave exactly the 1000 for a fresh batch further down.
  玩家().设置玩家钱财(1300);
  for (const char* left : {"当前还可更换3次", "当前还可更换2次", "当前还可更换1次"}) {
    const auto before = player.rows();
    EXPECT_TRUE(player.tap("换一批").sees(left));
    EXPECT_EQ(player.confirm().toast(), "更换完成！钱-100铢");
    EXPECT_THAT(player.rows(), AllOf(SizeIs(6), Not(before)));
  }
  EXPECT_EQ(player.tap("换一批").toast(), "最多更换三次！");

  player.tap("放弃").confirm().tapRow(0).confirm();
  // The allowance belongs to the batch, so a new one starts again with three changes.
  EXPECT_TRUE(player.tap("换一批").sees("当前还可更换3次"));
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
}

TEST_F(Matchmaking, TheChosenCandidateJoinsAsShown) {
  // Year 20 and an age of 20 put the birth across the change of era: 20 - 20 is 0, a year that
  // does not exist, so it must read 前1年.
  日期().设置日期年(20);
  // These fix, in turn, the candidate's age, life, attribute total and the prestige that the
  // wedding brings.
  phone.random.always({18, 21}, 20);
  phone.random.always({564, 804}, 777);
  phone.random.always({70, 101}, 88);
  phone.random.always({3, 7}, 6);
  EXPECT_TRUE(player.tap("家族").seesDotOn("家族姻缘"));
  const std::string shown = player.tap("家族姻缘").tapRow(0).confirm().rows()[4];
  EXPECT_EQ(player.tapRow(4).confirm().toast(), "成婚完成！");

  const 家族成员属性& wife = 家族().家族成员列表.back();
  // The row was read before the wedding. Matching it against the stored member shows that the
  // candidate was not rolled anew on joining.
  EXPECT_THAT(shown, StartsWith(formatted("{}|20岁|综合属性|88|军事|{}|", wife.姓名(), wife.军事点数)));
  EXPECT_EQ(wife.生命值, 777);
  EXPECT_EQ(wife.性别序号, 性别序号::女);
  EXPECT_THAT(player.rows(),
              ElementsAre(HasSubstr("配偶:" + wife.姓名()), AllOf(StartsWith("[配偶]"), HasSubstr("配偶:张青"))));
  // The head was the one member left to marry, so the dot goes out with the wedding.
  EXPECT_FALSE(player.seesDotOn("家族姻缘"));
  EXPECT_THAT(player.log(), HasSubstr("家族通知：家族声望+6！\n家族通知：[本人]张青成婚了！"));
  EXPECT_EQ(player.tapRow(1).value("出生日期"), "前1年1月");
  EXPECT_EQ(player.back().tap("家族管理").value("家族声望"), "6");
}

TEST_F(Matchmaking, AVeryOldDaughtersHusbandArrivesWithNoLifeLeft) {
  addRelative(关系序号::女儿, 85);
  player.tap("家族").tap("家族姻缘").tap("女儿").confirm().tapRow(0).confirm().back();
  EXPECT_EQ(家族().家族成员列表.back().性别序号, 性别序号::男);
  // The wedding notice names the daughter, so a line that starts with [女婿] must come from the turn
  // itself.
  EXPECT_THAT(player.endTurns().log(), HasSubstr("家族通知：[女婿]"));
}

TEST_F(FamilyManagement, TheLivingMoveWithTheSeatButThePlayerStays) {
  member(kFather).状态 = false;
  玩家().设置玩家钱财(4999);
  // 全部 is chosen first because the list keeps its tab, and all three members are needed after the
  // move.
  EXPECT_THAT(player.tap("家族").choose("全部").tap("家族管理").tap("迁移家族").rows(), SizeIs(100));
  EXPECT_EQ(player.tap("南阳").confirm().toast(), "您的钱不足！");
  玩家().设置玩家钱财(5000);
  EXPECT_EQ(player.tap("南阳").confirm().value("家族所在地"), "南阳");
  EXPECT_THAT(player.back().rows(), ElementsAre(HasSubstr("位置:-"), HasSubstr("位置:南阳"), HasSubstr("位置:河东")));
  // The row hides a dead member's place behind a dash, so the store is asked: the father keeps the
  // old seat, where the head still is.
  EXPECT_EQ(member(kFather).位置序号, member(kHead).位置序号);
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
  EXPECT_THAT(player.log(), HasSubstr("家族通知：家族所在地变为南阳！"));
  EXPECT_THAT(玩家().日志列表.back().内容, HasSubstr("家族所在地变为<color=black>南阳</color>！"));
}

TEST_F(FamilyManagement, HealthIsRefilledForThoseItCanHelp) {
  const int32_t dead = addRelative(关系序号::儿子, 3);
  const int32_t dying = addRelative(关系序号::儿子, 3);
  member(dead).状态 = false;
  member(dying).生命值 = 0;
  // All three are low on health, yet none counts: the head is the player, one son is dead and the
  // other has no life left.
  for (const int32_t other : {kHead, dead, dying}) member(other).健康值 = 1;
  EXPECT_EQ(player.tap("家族").tap("家族管理").tap("补充健康").toast(), "家族成员健康值无需补充！");

  member(kFather).健康值 = 40;
  member(kMother).健康值 = 95;
  玩家().设置玩家钱财(649);
  EXPECT_EQ(player.tap("补充健康").confirm().toast(), "您的钱不足！");
  // The price is 10 for each missing point: 60 for the father and 5 for the mother make 650.
  玩家().设置玩家钱财(650);
  EXPECT_EQ(player.tap("补充健康").confirm().toast(), "补充完成！");
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
  for (const int32_t healed : {kFather, kMother}) EXPECT_EQ(member(healed).健康值, 100);
  for (const int32_t other : {kHead, dead, dying}) EXPECT_EQ(member(other).健康值, 1);
}

TEST_F(FamilyManagement, LevelsNeedPrestigeButSpendNone) {
  家族().设置家族声望值(499);
  EXPECT_TRUE(player.tap("家族").tap("家族管理").tap("提升等级").sees("至县邑望族吗？家族声望需达到500！"));
  EXPECT_EQ(player.confirm().toast(), "家族声望不足！");
  家族().设置家族声望值(2000);
  // Four steps lead from level 1 to 5. The loop variable merely counts them, and 2000 prestige
  // meets each threshold because none of it is used up.
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(player.tap("提升等级").confirm().toast(), "升级完成！");
  EXPECT_EQ(player.value("家族等级"), "天下名门");
  EXPECT_EQ(player.value("家族声望"), "2000");
  EXPECT_EQ(player.tap("提升等级").toast(), "家族等级已达到最高！");
}

}  // namespace
