/*
 * Plays the farm through its screens: land is bought from offers, planted, harvested, processed
 * and sold, and the store and the log are checked after the taps. Scripted draws fix yields and
 * offers, and the fixture fixes the month, the money and three farming values, so the expected
 * sums can be worked out exactly. Where no screen is needed, the harvest and the market refresh
 * are called directly.
 */
#include "Scripts/Managers/NongYeManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

using Ranges = std::vector<ScriptedRandom::Range>;

constexpr int32_t kHedong = 1003;
constexpr int32_t kHenei = 1004;
constexpr int32_t kHenan = 1005;
// The upper bound is left out: wheat is drawn from {80, 120}, and the planting panel shows it as
// 80-119.
constexpr ScriptedRandom::Range kMilletYield{100, 150};

/// No land and no offers, in the third month.
class Farm : public InGame {
 protected:
  Farm() {
    农业().农业购买列表.clear();
    日期().设置日期月(3);
    玩家().设置玩家钱财(50'000);
    // A plot's harvest gains from its place's value once, whatever its size: 53 adds 10 jin, 0
    // adds none and 500 adds 100.
    地方().设置地方农业值(kHedong, 53);
    地方().设置地方农业值(kHenei, 0);
    地方().设置地方农业值(kHenan, 500);
  }

  static NongYeManager& farming() { return *NongYeManager::Instance; }
  static void ripe(int32_t place, int32_t crop, int32_t mu) { farming().新增农业列表(place, crop, 1, mu, mu, true); }
};

TEST_F(Farm, BoughtLandIsPlantedAndItsHarvestIsEaten) {
  phone.random.always(kMilletYield, 120);
  农业().新增农业购买(kHedong, 4, 2500);
  // Both offers lie in the same place, so they join into one plot of 10 mu. They cost 25,000 zhu
  // and the planting 2000, which leaves 23,000.
  农业().新增农业购买(kHedong, 6, 2500);
  player.tap("农业").tap("购买农田").tap("一键购买").confirm().back();
  EXPECT_TRUE(player.sees("农田总亩数\n10亩"));
  EXPECT_THAT(player.rows(), ElementsAre("河东|53|10亩|未种植"));

  player.tapRow(0).tap("全部种植").choose("粟").tap("种植");
  EXPECT_TRUE(player.sees("您确定要花费钱2000铢种植10亩粟吗？"));
  EXPECT_EQ(player.confirm().value("农作物"), "粟(剩余4月)");
  EXPECT_EQ(玩家().获取玩家钱财(), 23'000);

  // Millet needs four months, which are twelve turns here. After eleven, one month is left, and
  // the next turn brings in 10 * 120 + 10 = 1210 jin, of which 40 go as tax.
  EXPECT_THAT(player.back().back().endTurns(11).tap("农业").rows(), ElementsAre("河东|53|10亩|粟10亩\n(剩余1月)"));
  EXPECT_THAT(player.back().endTurns().log(),
              HasSubstr("农业通知：10亩农田已收获，缴纳田赋40斤，剩余1170斤，其中粟1170斤，麦0斤，稻0斤，豆0斤！"));
  EXPECT_EQ(player.tap("农业").tapRow(0).value("种植状态"), "未种植");
  EXPECT_EQ(player.value("农作物"), "无");
  EXPECT_EQ(player.value("已种植亩数"), "0亩");

  农业().设置仓廪食粮(0);
  player.back().tap("加工").choose("粟").tap("一键加工").confirm().back().back();
  EXPECT_TRUE(player.sees("食粮：1170斤"));
  EXPECT_TRUE(player.endTurns().sees("食粮：1160斤"));
}

TEST_F(Farm, ThePlantingPanelShowsTheCropsAndTheSeason) {
  农业().新增农业(kHedong, 6);
  player.tap("农业").tapRow(0).tap("种植");
  EXPECT_TRUE(player.sees("麦\n9、10\n6\n80-119\n4\n300\n"));
  EXPECT_TRUE(player.sees("当前为3月，可种植粟、豆。"));

  日期().设置日期月(1);
  EXPECT_TRUE(player.back().tap("全部种植").sees("当前为1月，没有可种植的农作物。"));
}

TEST_F(Farm, APlotTakesMoreOfItsOwnCropAndStartsOver) {
  farming().新增农业列表(kHedong, 农作物序号::粟, 1, 4, 6, true);
  player.tap("农业").tapRow(0).tap("种植");
  EXPECT_EQ(player.tap("种植").toast(), "请选择农作物！");
  EXPECT_EQ(player.choose("麦").tap("种植").toast(), "此农作物当前月份不可种植！");
  for (const char* amount : {"", "0", "-1", "2147483648"})
    EXPECT_EQ(player.choose("豆").type(amount).tap("种植").toast(), "请输入农田亩数！") << amount;

  // The largest int32_t is accepted as an amount, and its cost at 150 zhu a mu needs 64 bits. On
  // confirming, money is checked first, then free land, then the crop, so each of the next
  // attempts gets one check further.
  EXPECT_TRUE(player.type("2147483647").tap("种植").sees("花费钱322122547050铢"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");
  EXPECT_EQ(player.type("3").tap("种植").confirm().toast(), "可种植农田亩数不足！");
  EXPECT_EQ(player.type("2").tap("种植").confirm().toast(), "同一地方农田农作物需一致，请选择粟！");

  // Two mu at 200 zhu cost 400. The whole plot starts over at four months, including the 4 mu that
  // had one month left.
  EXPECT_EQ(player.choose("粟").tap("种植").confirm().toast(), "种植完成！");
  EXPECT_EQ(player.value("已种植亩数"), "6亩");
  EXPECT_EQ(player.value("农作物"), "粟(剩余4月)");
  EXPECT_EQ(玩家().获取玩家钱财(), 49'600);
  EXPECT_EQ(player.tap("全部种植").choose("粟").tap("种植").toast(), "可种植农田亩数不足！");
}

TEST_F(Farm, AVideoEarnsThePlantingOfEveryPlotAtOnce) {
  日期().设置日期月(4);
  EXPECT_TRUE(player.tap("农业").tap("一键种植").sees("您当前未获得一键种植权限"));
  player.confirm().watchVideo();
  EXPECT_EQ(player.tap("一键种植").choose("稻").tap("一键种植").toast(), "您没有农田！");

  农业().新增农业(kHedong, 5);
  农业().新增农业(kHenei, 3);
  农业().新增农业(kHenan, 2);
  玩家().设置玩家钱财(4999);
  EXPECT_TRUE(player.tap("一键种植").sees("您确定要花费钱5000铢种植10亩稻吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");

  玩家().设置玩家钱财(5000);
  EXPECT_EQ(player.tap("一键种植").confirm().toast(), "一键种植完成！");
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
  EXPECT_EQ(player.tap("一键种植").toast(), "有农田处于种植状态！");
  EXPECT_THAT(player.back().rows(), ElementsAre("河东|53|5亩|稻5亩\n(剩余5月)", "河内|0|3亩|稻3亩\n(剩余5月)",
                                                "河南|500|2亩|稻2亩\n(剩余5月)"));
}

TEST_F(Farm, EachCropIsTaxedOnItsSumAndEachPlotHasItsBonus) {
  ripe(kHenei, 农作物序号::麦, 1);
  ripe(kHenan, 农作物序号::麦, 1);
  ripe(kHedong, 农作物序号::豆, 1);
  // 80 and 80 + 100 jin of wheat, taxed apart, would pay 2 + 5.
  phone.random.next({80, 80, 90});
  EXPECT_EQ(phone.random.drawsOf([] { farming().农业农作物丰收逻辑(); }), (Ranges{{80, 120}, {80, 120}, {80, 100}}));
  // Wheat is 80 + 0 and 80 + 100 = 260 jin, less 8; beans are 90 + 10 = 100 jin, less 3.
  EXPECT_THAT(player.log(), HasSubstr("3亩农田已收获，缴纳田赋11斤，剩余349斤，其中粟0斤，麦252斤，稻0斤，豆97斤！"));
  EXPECT_EQ(农业().获取仓廪麦(), 252);
  EXPECT_EQ(农业().获取仓廪豆(), 97);
}

TEST_F(Farm, AHarvestOneJinTooLargeIsSoldWhole) {
  phone.random.always(kMilletYield, 120);
  // Ten mu in 河东 bring 1170 jin after tax. Beside 8831 jin of food that makes 10,001, one over the
  // capacity, and the whole harvest goes at 3 zhu a jin; beside 8830 it just fits.
  const auto harvestBeside = [](int64_t food) {
    农业().农业列表.clear();
    农业().设置仓廪食粮(food);
    ripe(kHedong, 农作物序号::粟, 10);
    farming().农业农作物丰收逻辑();
    return 农业().获取仓廪粟();
  };
  EXPECT_EQ(harvestBeside(8831), 0);
  EXPECT_THAT(player.log(), HasSubstr("豆0斤，因仓廪容量不足，已按照市价全部卖出，钱+3510铢！"));
  EXPECT_EQ(harvestBeside(8830), 1170);
  EXPECT_EQ(玩家().获取收支农业收入(), 3510);
}

TEST_F(Farm, TheMarketGrowsToTwentyOffersAndShrinksOnlyAboveTen) {
  const auto refresh = [this](std::initializer_list<int32_t> draws) {
    phone.random.next(draws);
    return phone.random.drawsOf([] { farming().农业购买刷新检测逻辑(); });
  };
  auto& offers = 农业().农业购买列表;
  while (offers.size() < 10) 农业().新增农业购买(kHenei, 1, 2500);
  EXPECT_EQ(refresh({4}), (Ranges{{0, 20}}));

  const int32_t oldest = offers.front().序号;
  // The first draw decides on a new offer: 3 brings one, 4 did not. Place, size and price follow.
  // The eleventh offer then causes the {0, 6} draw, where 1 removes an offer, and the last draw
  // picks which: 0 is the oldest.
  EXPECT_EQ(refresh({3, kHedong, 6, 3500, 1, 0}),
            (Ranges{{0, 20}, {1000, 1100}, {1, 7}, {2500, 3501}, {0, 6}, {0, 11}}));
  EXPECT_FALSE(农业().获取农业购买是否存在(oldest));
  EXPECT_EQ(player.tap("农业").tap("购买农田").rows().at(9), "河东|53|6亩|21000铢");

  while (offers.size() < 20) 农业().新增农业购买(kHenei, 1, 2500);
  // At twenty there is no draw for a new offer, and 0 in the removal draw lets them all stay.
  EXPECT_EQ(refresh({0}), (Ranges{{0, 6}}));
  EXPECT_THAT(offers, SizeIs(20));
}

TEST_F(Farm, LandIsBoughtByTheOfferOrAllOrNothing) {
  农业().新增农业购买(kHenei, 1, 2500);
  农业().新增农业购买(kHedong, 3, 2800);
  农业().新增农业购买(kHedong, 2, 3000);
  玩家().设置玩家钱财(16'899);
  EXPECT_TRUE(player.tap("农业").tap("购买农田").tap("一键购买").sees("您确定要花费钱16900铢购买农田6亩吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");

  EXPECT_EQ(player.tapRow(1).confirm().toast(), "购买完成！钱-8400铢");
  EXPECT_THAT(player.rows(), ElementsAre("河内|0|1亩|2500铢", "河东|53|2亩|6000铢"));
  player.tapRow(1).confirm();
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "您的钱不足！");

  农业().农业购买列表.clear();
  // The row is still on the screen while its offer is gone from the store, so it is the
  // confirmation that finds out.
  EXPECT_EQ(player.tapRow(0).confirm().toast(), "没有可购买的农田！");
  EXPECT_EQ(player.tap("一键购买").toast(), "没有可购买的农田！");
  EXPECT_THAT(player.back().rows(), ElementsAre("河东|53|5亩|未种植"));
  EXPECT_EQ(玩家().获取玩家钱财(), 2499);
}

TEST_F(Farm, OnlyUnplantedLandIsSold) {
  farming().新增农业列表(kHedong, 农作物序号::粟, 4, 2, 5, true);
  const int64_t income = 玩家().获取收支系统收入();
  EXPECT_EQ(player.tap("农业").tapRow(0).tap("卖出农田").value("可卖出"), "3亩");
  EXPECT_EQ(player.tap("卖出").toast(), "请输入农田亩数！");
  // At 2100 zhu a mu the proceeds exceed an int32_t. The question is asked even for more land than
  // there is; the check comes on confirming.
  EXPECT_TRUE(player.type("2000000").tap("卖出").sees("您确定要卖出2000000亩农田吗？您将获得钱4200000000铢！"));
  EXPECT_EQ(player.cancel().type("4").tap("卖出").confirm().toast(), "可卖出农田亩数不足！");

  EXPECT_EQ(player.type("3").tap("卖出").confirm().toast(), "卖出完成！");
  EXPECT_EQ(player.value("拥有农田"), "2亩");
  EXPECT_EQ(玩家().获取收支系统收入(), income + 6300);
  EXPECT_EQ(player.tap("卖出农田").type("1").tap("卖出").toast(), "可卖出农田亩数不足！");
}

TEST_F(Farm, SellingAWholePlotLeadsBackToTheList) {
  农业().新增农业(kHedong, 5);
  player.tap("农业").tapRow(0).tap("卖出农田").type("5").tap("卖出").confirm();
  EXPECT_THAT(player.rows(), IsEmpty());
  EXPECT_TRUE(player.sees("农田总亩数\n0亩"));
}

}  // namespace
