/*
 * Trades crops, processes them into food and raises the granary's level, all through the screens.
 * Crops and food share one capacity, so its figure is the sum of both, starting from 500 jin of
 * food with room for 10,000. A typed amount is checked when the button is tapped, but stock, room
 * and money only once the question is confirmed.
 */
#include "Tests/Support/GameFixture.h"

namespace {

using Granary = InGame;

TEST_F(Granary, TheFoodFigureLeadsToMoreFood) {
  玩家().设置玩家钱财(500);
  player.tap("食粮").choose("稻").type("100").tap("购买");
  EXPECT_TRUE(player.sees("您确定要花费钱500铢购买稻*100斤吗？"));
  EXPECT_TRUE(player.confirm().sees("食粮\n500斤\n粟\n0斤\n麦\n0斤\n稻\n100斤\n豆\n0斤\n"));

  player.tap("加工").choose("稻").tap("一键加工").confirm();
  EXPECT_EQ(player.back().value("仓廪容量"), "620/10000");
  EXPECT_TRUE(player.back().back().sees("食粮：620斤"));
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
}

TEST_F(Granary, ATradeNeedsACropAndAnAmount) {
  player.tap("农业");
  for (const char* trade : {"购买", "卖出"}) {
    // The second round finds no crop chosen again, so reopening the panel has dropped the choice
    // of 稻.
    EXPECT_EQ(player.tap("仓廪").tap(trade).toast(), "请选择农作物！");
    for (const char* amount : {"", "0", "1.5", "9223372036854775807"})
      EXPECT_EQ(player.choose("稻").type(amount).tap(trade).toast(), "请输入农作物斤数！") << amount;
    player.back();
  }
}

TEST_F(Granary, APurchaseNeedsRoomBeforeMoney) {
  农业().设置仓廪食粮(9950);
  玩家().设置玩家钱财(149);
  player.tap("食粮").choose("粟");
  // For 51 jin both room and money are lacking, and room is named first. Fifty jin of millet fit
  // but cost 150 zhu.
  EXPECT_EQ(player.type("51").tap("购买").confirm().toast(), "仓廪容量不足！");
  EXPECT_EQ(player.type("50").tap("购买").confirm().toast(), "您的钱不足！");
  EXPECT_EQ(player.choose("豆").tap("购买").confirm().toast(), "购买完成！");
  EXPECT_EQ(player.value("仓廪容量"), "10000/10000");
}

TEST_F(Granary, CropsInStockSellAsFarmingIncome) {
  农业().设置仓廪豆(100);
  EXPECT_EQ(player.tap("食粮").choose("豆").type("101").tap("卖出").confirm().toast(), "农作物斤数不足！");
  EXPECT_TRUE(player.type("100").tap("卖出").sees("您确定要卖出豆*100斤吗？您将获得钱*200铢"));
  EXPECT_EQ(player.confirm().value("仓廪容量"), "500/10000");
  EXPECT_EQ(玩家().获取收支农业收入(), 200);
}

TEST_F(Granary, EachLevelCostsMoreUpToTheLast) {
  玩家().设置玩家钱财(2999);
  EXPECT_TRUE(player.tap("食粮").tap("升级仓廪").sees("花费钱1000铢升级仓廪吗？升级后仓廪容量上限将变为20000！"));
  EXPECT_EQ(player.confirm().value("仓廪等级"), "2级");
  EXPECT_EQ(player.tap("升级仓廪").confirm().toast(), "您的钱不足！");

  农业().设置仓廪等级(500);
  EXPECT_EQ(player.tap("升级仓廪").toast(), "仓廪等级已达到最高！");
}

TEST_F(Granary, ProcessingRoundsDownInSinglePrecision) {
  player.tap("农业").tap("加工");
  EXPECT_TRUE(player.sees("粟\n农作物1斤:食粮1斤\n麦\n农作物1斤:食粮0.8斤\n稻\n农作物1斤:食粮1.2斤\n"));
  // Beans give half, so 15 jin make 7.5, of which 7 count. 16,777,217 is 2^24 + 1, which a float
  // cannot hold, so even millet at one to one loses a jin.
  const std::tuple<const char*, const char*, int> cases[]{{"粟", "15", 15}, {"麦", "15", 12},
                                                          {"稻", "15", 18}, {"豆", "15", 7},
                                                          {"豆", "10", 5},  {"粟", "16777217", 16777216}};
  for (const auto& [crop, jin, food] : cases) {
    EXPECT_THAT(player.choose(crop).type(jin).tap("加工").screen(),
                HasSubstr(formatted("您确定要将{}*{}斤加工为食粮*{}斤吗？", crop, jin, food)));
    player.cancel();
  }
}

TEST_F(Granary, ProcessingTakesTenJinOrMoreOfTheStock) {
  农业().设置仓廪麦(1244);
  EXPECT_EQ(player.tap("农业").tap("加工").tap("一键加工").toast(), "请选择农作物！");
  EXPECT_EQ(player.choose("麦").type("9").tap("加工").toast(), "农作物斤数需至少10斤！");
  EXPECT_EQ(player.type("1245").tap("加工").confirm().toast(), "农作物斤数不足！");
  EXPECT_TRUE(player.type("10").tap("加工").confirm().sees("食粮\n508斤\n粟\n0斤\n麦\n1234斤"));
  // 1234 * 0.8 = 987.2 jin, rounded down and added to 508, make 1495.
  EXPECT_TRUE(player.tap("一键加工").confirm().sees("食粮\n1495斤\n粟\n0斤\n麦\n0斤"));
  EXPECT_EQ(player.tap("一键加工").toast(), "农作物斤数需至少10斤！");
}

TEST_F(Granary, RiceMayOverfillIt) {
  农业().设置仓廪食粮(9000);
  农业().设置仓廪稻(1000);
  // 1000 jin of rice become 1200 of food, and processing does not ask for room.
  player.tap("食粮").tap("加工").choose("稻").tap("一键加工").confirm().back();
  EXPECT_EQ(player.value("仓廪容量"), "10200/10000");
  EXPECT_EQ(player.choose("豆").type("1").tap("购买").confirm().toast(), "仓廪容量不足！");
}

}  // namespace
