/*
 * Checks what workshops produce in a turn, where the goods go, and how they are sold by hand or
 * automatically. A turn first runs the workshops and then does the automatic refill or sale, so a
 * refill comes too late for that turn's output while a sale includes it. Tests fill workshops and
 * stock directly and follow the goods through the log, the four stock counts and the income
 * totals. Amounts sit at or next to a limit, so an error of one shows up.
 */
#include "Tests/Commerce/Commerce.h"

namespace {

using Production = Commerce;
using Warehouse = Commerce;

TEST_F(Production, ARunningWorkshopNeedsMaterialForItsWholeOutput) {
  // At level 3 this kind uses 6% a turn for 3 units. With 5% nothing is made and nothing is used
  // up, while 6% runs down to exactly 0.
  own(酿酒坊, 3, 5, true);
  own(酿酒坊, 3, 6, true);
  own(织布坊, 3, 50);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("商业通知：(1000)作坊缺少原料无法生产，请补充原料！"));
  EXPECT_THAT(player.log(), Not(HasSubstr("(1001)")));
  EXPECT_THAT(stocks(), ElementsAre(0, 3, 0, 0));
  EXPECT_THAT(player.tap("商业").rows(), ElementsAre(HasSubstr("|5%|"), HasSubstr("|0%|"), HasSubstr("|50%|")));
}

TEST_F(Production, ABatchThatDoesNotFitIsSoldWhole) {
  store({499, 0, 0, 0});
  // Workshops take their turn in the order they were added. Two lacquer do not fit beside 499 and
  // sell for 300, one pottery fills the last place, and the wine after it sells for 100.
  own(漆器坊, 2, 100, true);
  own(制陶坊, 1, 100, true);
  own(酿酒坊, 1, 100, true);
  EXPECT_THAT(player.endTurns().log(),
              HasSubstr("商业通知：商业货仓已满，无法容纳更多货物，生产货物已自动卖出，钱+300铢！"));
  EXPECT_THAT(stocks(), ElementsAre(499, 0, 1, 0));
  EXPECT_EQ(玩家().获取收支商业收入(), 300 + 100);
  EXPECT_EQ(商业().获取商业原料(1000), 96);
}

TEST_F(Production, AutomaticSupplyRefillsEveryWorkshopAfterProduction) {
  own(织布坊, 1, 40);
  own(织布坊, 1, 100);
  own(制陶坊, 1, 0, true);
  player.tap("商业").tap("自动补充").tap("切换自动补充").confirm().watchVideo();
  EXPECT_EQ(player.value("自动补充"), "开启");

  // The third workshop is still empty when production runs, so it is reported first and refilled
  // afterwards. Cloth takes 60 × 35 = 2100, which leaves 3000 for the pottery.
  EXPECT_THAT(player.back().back().endTurns().log(),
              HasSubstr("(1002)作坊缺少原料无法生产，请补充原料！\n"
                        "商业通知：自动补充原料完成，您花费钱5100铢补充了织布坊60%、酿酒坊0%、制陶坊100%、漆器坊0%！"));
  EXPECT_EQ(money(), 15000 - 5100);

  player.tap("商业").tap("自动补充").tap("切换自动补充").back().back().endTurns();
  EXPECT_THAT(stocks(), ElementsAre(0, 0, 1, 0));
  EXPECT_EQ(商业().获取商业原料(1002), 99);
}

TEST_F(Production, AutomaticSupplyLogsAShortfallEvenWithItsNoticeOff) {
  own(织布坊, 1, 40);
  own(制陶坊, 1, 0);
  玩家().设置开关(自动功能表::商业自动补充.状态, true);
  player.tap("商业").tap("自动补充").tap("切换日志通知").back().back();

  // One short of the price buys nothing at all; the refill is not done in part.
  玩家().设置玩家钱财(5099);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("您的钱不足，无法自动补充原料，当前自动补充原料需要钱5100铢！"));
  EXPECT_EQ(money(), 5099);
  EXPECT_EQ(商业().获取商业原料(1000), 40);

  玩家().设置玩家钱财(5100);
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("自动补充原料完成")));
  EXPECT_EQ(money(), 0);

  // With nothing to buy, not even a debt is a shortfall.
  玩家().设置玩家钱财(-1);
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("商业通知")));
}

TEST_F(Production, AutomaticSaleOfEverythingIncludesTheTurnsOutput) {
  store({10, 0, 5, 0});
  own(漆器坊, 2, 100, true);
  player.tap("商业").tap("自动卖出").tap("切换自动卖出").confirm().watchVideo();
  EXPECT_EQ(player.value("自动卖出"), "开启");
  // 10 × 60 + 5 × 40 + 2 × 150 = 1100, where the two lacquer were made in this same turn.
  EXPECT_THAT(player.back().back().endTurns().log(),
              HasSubstr("商业通知：货仓货物已自动卖出，包含布匹*10，酒*0，陶器*5，漆器*2，钱+1100铢！"));
  EXPECT_THAT(stocks(), ElementsAre(0, 0, 0, 0));

  player.tap("商业").tap("自动卖出").tap("切换日志通知").back().back();
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("钱+300铢")));
  EXPECT_EQ(玩家().获取收支商业收入(), 1100 + 300);
}

TEST_F(Production, AutomaticSaleOfOneKindLeavesTheOthers) {
  玩家().设置开关(自动功能表::商业自动卖出.状态, true);
  EXPECT_EQ(player.tap("商业").tap("自动卖出").choose("酒").toast(), "更改类型完成！");
  EXPECT_TRUE(player.sees("当前类型:酒"));

  store({10, 0, 5, 0});
  // No wine in stock means no sale and no notice, although other goods are there.
  EXPECT_THAT(player.back().back().endTurns().log(), Not(HasSubstr("商业通知")));
  store({10, 7, 5, 0});
  EXPECT_THAT(player.endTurns().log(), HasSubstr("商业通知：货仓货物已自动卖出，包含酒*7，钱+700铢！"));
  EXPECT_THAT(stocks(), ElementsAre(10, 0, 5, 0));
}

TEST_F(Warehouse, GoodsSellByNumberUpToTheStock) {
  store({0, 200, 30, 0});
  player.tap("商业").tap("货仓");
  EXPECT_EQ(player.value("市价"), "布匹\n60铢/单位\n酒\n100铢/单位\n陶器\n40铢/单位\n漆器\n150铢/单位");
  EXPECT_EQ(player.tap("卖出").toast(), "请选择货物类型！");
  player.choose("酒");
  // The last number is 2^32 + 1 and would pass as 1 if it were cut to 32 bits.
  for (const char* typed : {"", "0", "-5", "4294967297"})
    EXPECT_EQ(player.type(typed).tap("卖出").toast(), "请输入货物数量！") << typed;
  // The sum is far beyond 32 bits and must still be shown in full. The stock is compared after the
  // confirmation, so the question appears even for goods he lacks.
  EXPECT_TRUE(player.type("2147483647").tap("卖出").sees("您确定要出售酒*2147483647吗？您将获得钱214748364700铢！"));
  EXPECT_EQ(player.confirm().toast(), "酒数量不足！");
  EXPECT_EQ(player.type("201").tap("卖出").confirm().toast(), "酒数量不足！");

  EXPECT_EQ(player.type("150").tap("卖出").confirm().value("货仓容量"), "80/500");
  EXPECT_EQ(player.type("50").tap("卖出").confirm().toast(), "卖出完成！");
  EXPECT_EQ(player.value("储备"), "布匹\n0\n酒\n0\n陶器\n30\n漆器\n0");
  EXPECT_EQ(money(), 15000 + 20000);
  EXPECT_EQ(玩家().获取收支商业收入(), 20000);
}

TEST_F(Warehouse, AllOfOneKindSellsAtOnce) {
  store({0, 200, 30, 0});
  EXPECT_EQ(player.tap("商业").tap("货仓").tap("一键卖出").toast(), "请选择货物类型！");
  EXPECT_EQ(player.choose("布匹").tap("一键卖出").toast(), "您没有此类型货物！");
  EXPECT_TRUE(player.choose("陶器").tap("一键卖出").sees("您确定要卖出所有陶器吗？您将获得钱1200铢！"));
  EXPECT_EQ(player.confirm().value("货仓容量"), "200/500");
  EXPECT_EQ(玩家().获取收支商业收入(), 1200);
}

TEST_F(Warehouse, ItGrowsToLevelTwenty) {
  商业().设置商业货仓等级(19);
  player.tap("商业").tap("货仓");
  // Upgrading from level 19 costs 19000, and level 20 holds 20 × 500 = 10000.
  buy("升级货仓", 19000, "您确定要花费钱19000铢升级货仓吗？升级后货仓容量上限将变为10000！");
  EXPECT_EQ(player.value("货仓等级"), "20级");
  EXPECT_EQ(player.value("货仓容量"), "0/10000");
  EXPECT_EQ(player.tap("升级货仓").toast(), "货仓等级已达到最高！");
}

}  // namespace
