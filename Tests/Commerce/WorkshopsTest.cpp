/*
 * Takes workshops through opening, supply, running, upgrading, renaming and sale, one at a time
 * and all at once. Most tests place workshops directly and then use the panels. Where a price
 * matters, the shared buy helper tries one zhu too little and then the exact sum, so it ends with
 * no money left and later checks can count from zero. The tests also fix the order in which
 * inputs, limits, money and the workshop's existence are checked, since that order decides which
 * toast appears.
 */
#include "Tests/Commerce/Commerce.h"

namespace {

using Workshops = Commerce;

TEST_F(Workshops, AWorkshopIsOpenedSuppliedRunAndSold) {
  player.tap("商业").tap("开设作坊");
  EXPECT_TRUE(player.sees("织布坊\n10000铢\n布匹\n60铢\n1%\n35铢"));
  player.type("东市布庄").choose("织布坊").tap("开设");
  EXPECT_TRUE(player.sees("您确定要花费钱10000铢开设织布坊吗？"));
  EXPECT_EQ(player.confirm().toast(), "开设完成！");
  EXPECT_THAT(player.rows(), ElementsAre("1000|东市布庄 |织布坊|0%|布匹\n1/旬|停产"));
  EXPECT_TRUE(player.sees("作坊数量\n1/500"));

  // Of 15000, the opening took 10000 and a full supply takes 100 × 35 = 3500, which leaves the
  // 1500 seen below.
  player.tapRow(0).tap("一键补料").confirm().tap("开启/停止").confirm().back().back();
  EXPECT_TRUE(player.endTurns(3).sees("钱：1500铢"));
  EXPECT_THAT(player.tap("商业").rows(), ElementsAre("1000|东市布庄 |织布坊|97%|布匹\n1/旬|生产"));

  player.tap("货仓").choose("布匹").tap("一键卖出").confirm().back();
  EXPECT_EQ(player.tapRow(0).tap("出售作坊").confirm().toast(), "出售完成！");
  EXPECT_THAT(player.rows(), IsEmpty());
  EXPECT_TRUE(player.sees("作坊数量\n0/500"));
  // Three cloth at 60 add 180 to the 1500, and the workshop itself brings 3000.
  EXPECT_TRUE(player.back().sees("钱：4680铢"));
}

TEST_F(Workshops, OpeningWantsANameBeforeAKindAndForgetsBoth) {
  player.tap("商业").tap("开设作坊");
  EXPECT_EQ(player.tap("开设").toast(), "请输入作坊名称！");
  EXPECT_EQ(player.type("傻逼").tap("开设").toast(), "包含敏感词！");
  // The name is checked before the kind, so this toast shows that the name was accepted.
  EXPECT_EQ(player.type("漆园").tap("开设").toast(), "请选择作坊类型！");
  player.choose("漆器坊");
  EXPECT_THAT(buy("开设", 15000, "您确定要花费钱15000铢开设漆器坊吗？").rows(), SizeIs(1));

  EXPECT_EQ(player.tap("开设作坊").value("名称"), "");
  EXPECT_EQ(player.value("类型"), "请选择");
}

TEST_F(Workshops, ABatchIsPaidForInOneSum) {
  player.tap("商业").tap("批量开设");
  // The last number is 2^32 + 3, which would open three workshops if it were cut to 32 bits.
  for (const char* typed : {"", "0", "-3", "三", "4294967299"})
    EXPECT_EQ(player.type(typed).tap("开设").toast(), "请输入开设数量！") << typed;
  EXPECT_EQ(player.type("3").tap("开设").toast(), "请选择作坊类型！");

  player.choose("酿酒坊");
  // Three at 8000 each. With 23999 he could pay for two, but the batch is refused as a whole.
  EXPECT_EQ(buy("开设", 24000, "您确定要花费钱24000铢开设酿酒坊*3吗？").toast(), "批量开设完成！");
  EXPECT_THAT(player.rows(), ElementsAre("1000|酿酒坊 |酿酒坊|0%|酒\n1/旬|停产", "1001|酿酒坊 |酿酒坊|0%|酒\n1/旬|停产",
                                         "1002|酿酒坊 |酿酒坊|0%|酒\n1/旬|停产"));
}

TEST_F(Workshops, FiveHundredAreTheMost) {
  for (int i = 0; i < 498; ++i) own(制陶坊, 1, 0);
  player.tap("商业").tap("批量开设").choose("制陶坊");
  // 498 + 3 is one over the limit. Adding the largest 32-bit number to 498 would overflow, and it
  // must be refused just the same.
  for (const char* typed : {"3", "2147483647"})
    EXPECT_EQ(player.type(typed).tap("开设").toast(), "最多拥有500个作坊！") << typed;
  EXPECT_TRUE(player.type("2").tap("开设").confirm().sees("500/500"));
  // The limit is checked before the empty name, so no input is needed to see this toast.
  EXPECT_EQ(player.tap("开设作坊").tap("开设").toast(), "最多拥有500个作坊！");
}

TEST_F(Workshops, WithoutAnyThereIsNothingToDoForAll) {
  EXPECT_EQ(player.tap("商业").tap("一键开停").toast(), "您没有作坊！");
  EXPECT_EQ(player.tap("一键升级").toast(), "您没有需要升级的作坊！");
  EXPECT_EQ(player.tap("一键补料").toast(), "没有需补充原料的作坊！");
}

TEST_F(Workshops, StartingAndStoppingAllTakeTurnsWhateverIsRunning) {
  own(织布坊, 1, 0, true);
  own(酿酒坊, 1, 0);
  // Cancelling does not use up the turn: the next tap still offers to start all, even though one
  // is already running.
  player.tap("商业").tap("一键开停").cancel();
  EXPECT_TRUE(player.tap("一键开停").sees("您确定要开启所有作坊吗？"));
  EXPECT_THAT(player.confirm().rows(), testing::Each(testing::EndsWith("生产")));
  EXPECT_TRUE(player.tap("一键开停").sees("您确定要停止所有作坊吗？"));
  EXPECT_THAT(player.confirm().rows(), testing::Each(testing::EndsWith("停产")));
  EXPECT_EQ(player.tap("一键开停").confirm().toast(), "一键开启完成！");
}

TEST_F(Workshops, UpgradingAllLeavesOutThoseAtTheTop) {
  own(织布坊, 1, 0);
  own(织布坊, 10, 0);
  own(酿酒坊, 3, 0);
  player.tap("商业");
  // A step costs a fifth of the opening price times the level: 2000 × 1 for cloth and 1600 × 3 for
  // wine make 6800. The one at level 10 is left out of both the count and the price.
  EXPECT_EQ(buy("一键升级", 6800, "您确定要花费6800铢将2个作坊等级提升一级吗？").toast(), "一键升级完成！");
  EXPECT_THAT(player.rows(), ElementsAre(HasSubstr("\n2/旬"), HasSubstr("\n10/旬"), HasSubstr("\n4/旬")));
}

TEST_F(Workshops, RefillingAllPricesEachKind) {
  own(织布坊, 1, 40);
  own(织布坊, 1, 100);
  own(酿酒坊, 1, 90);
  own(漆器坊, 1, 0);
  player.tap("商业");
  // The 60 points of cloth cost 2100, and the other 6400 pay for wine and lacquer. The full
  // workshop adds nothing.
  buy("一键补料", 8500, "您确定要花费钱8500铢补充织布坊60%、酿酒坊10%、制陶坊0%、漆器坊100%吗？");
  EXPECT_THAT(player.rows(), testing::Each(HasSubstr("|100%|")));
}

TEST_F(Workshops, TheTappedOneRisesToLevelTenAndSellsForAFixedUntaxedSum) {
  own(织布坊, 1, 0);
  own(漆器坊, 9, 0);
  EXPECT_TRUE(player.tap("商业").tapRow(1).sees("序号\n1001"));
  // 3000 × 9 = 27000 by the same rule as upgrading all.
  buy("升级作坊", 27000, "您确定要花费27000铢升级作坊吗？下一级生产效率将+1！");
  EXPECT_EQ(player.value("等级"), "10");
  EXPECT_EQ(player.value("生产效率"), "漆器*10/旬");
  EXPECT_EQ(player.tap("升级作坊").toast(), "作坊等级已达到上限！");

  EXPECT_TRUE(player.tap("出售作坊").sees("您确定要出售漆器坊吗？您将获得钱4500铢！"));
  EXPECT_THAT(player.confirm().rows(), ElementsAre(testing::StartsWith("1000|")));
  // The upgrade left no money, so 4500 is the whole sale price. It is booked as system income and
  // not as trade.
  EXPECT_EQ(money(), 4500);
  EXPECT_EQ(玩家().获取收支系统收入(), 4500);
  EXPECT_EQ(玩家().获取收支商业收入(), 0);
}

TEST_F(Workshops, OneStartsAndStopsEvenWithoutMaterial) {
  own(制陶坊, 1, 0);
  // Starting does not ask for material; a lack of it is reported when the turn produces.
  EXPECT_EQ(player.tap("商业").tapRow(0).tap("开启/停止").confirm().toast(), "作坊已开启！");
  EXPECT_EQ(player.value("状态"), "生产");
  EXPECT_TRUE(player.tap("开启/停止").sees("您确定要停止作坊吗？"));
  EXPECT_EQ(player.confirm().toast(), "作坊已停止！");
  EXPECT_EQ(player.value("状态"), "停产");
}

TEST_F(Workshops, MaterialIsBoughtByThePercentUpToAHundred) {
  own(织布坊, 1, 70);
  own(织布坊, 1, 70);
  player.tap("商业").tapRow(0).tap("补充原料");
  EXPECT_EQ(player.type("0").tap("补充").toast(), "请输入原料数！");
  // 70 + 31 is one over the limit, and the largest 32-bit number would overflow when added to 70.
  for (const char* typed : {"31", "2147483647"})
    EXPECT_EQ(player.type(typed).tap("补充").toast(), "原料最高为100%") << typed;
  player.type("30");
  EXPECT_EQ(buy("补充", 1050, "您确定要花费钱1050铢补充30%的原料吗？").toast(), "补充原料完成！");
  // Once the material is full, that is reported before the empty input.
  EXPECT_EQ(player.type("").tap("补充").toast(), "原料已满，无需补充！");
  EXPECT_EQ(player.back().value("原料"), "100%");
  EXPECT_EQ(player.tap("一键补料").toast(), "原料已满，无需补充！");

  // The other workshop still lacks 30%, so the first purchase went to the tapped one alone.
  player.back().tapRow(1);
  EXPECT_EQ(buy("一键补料", 1050, "您确定要花费钱1050铢补充30%的原料吗？").toast(), "原料补充完成！");
  EXPECT_EQ(player.value("原料"), "100%");
}

TEST_F(Workshops, ANewNameCostsFiveHundredOrAWholeVideo) {
  own(酿酒坊, 1, 0);
  player.tap("商业").tapRow(0).tap("作坊更名");
  for (const char* caption : {"更名", "免费更名"}) {
    EXPECT_EQ(player.type("").tap(caption).toast(), "请输入作坊名称！");
    // The banned word is refused after the confirmation, yet neither the money nor a video is
    // asked for.
    EXPECT_EQ(player.type("傻逼").tap(caption).confirm().toast(), "包含敏感词！");
  }
  EXPECT_EQ(money(), 15000);
  player.type("张氏酒垆");
  EXPECT_TRUE(buy("更名", 500, "您确定要花费钱500铢将作坊名称更改为张氏酒垆吗？").sees("张氏酒垆"));

  // Leaving the video early keeps the old name. The button can be used again, and a full viewing
  // then renames at no charge.
  player.tap("作坊更名").type("临邛酒肆").tap("免费更名").confirm().skipVideo();
  EXPECT_EQ(商业().获取商业名称(1000), "张氏酒垆");
  EXPECT_EQ(player.tap("免费更名").confirm().watchVideo().toast(), "更名完成！");
  EXPECT_EQ(player.title(), "作坊详情");
  EXPECT_TRUE(player.sees("临邛酒肆"));
  EXPECT_EQ(money(), 0);
}

TEST_F(Workshops, OneThatIsGoneCostsNothingAndReportsNoSuccess) {
  own(织布坊, 1, 0);
  player.tap("商业").tapRow(0).tap("作坊更名").type("布庄").tap("免费更名").confirm();
  // The workshop disappears while the video is pending, so the reward has to look it up again. The
  // buttons below likewise find it missing after their confirmation.
  商业().删除商业(1000);
  EXPECT_EQ(player.watchVideo().toast(), "作坊不存在！");
  EXPECT_EQ(player.tap("更名").confirm().toast(), "作坊不存在！");
  EXPECT_EQ(player.back().tap("补充原料").type("5").tap("补充").confirm().toast(), "作坊不存在！");
  player.back();
  for (const char* caption : {"升级作坊", "开启/停止", "一键补料"})
    EXPECT_EQ(player.tap(caption).confirm().toast(), "作坊不存在！") << caption;
  EXPECT_EQ(player.tap("出售作坊").title(), "作坊详情");
  // None of the refused actions took any money.
  EXPECT_EQ(money(), 15000);
}

}  // namespace
