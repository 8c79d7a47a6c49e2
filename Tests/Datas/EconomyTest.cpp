/*
 * Checks the stores for land, granary, warehouse, taxes and workshops through their own setters
 * and getters. The tests start from the fixture's new game, so some expected values include what
 * the household already owns.
 */
#include "Tests/Support/StoresFixture.h"

namespace {

using EconomyStores = StoresFixture;

TEST_F(EconomyStores, BoughtLandJoinsThePlotOfItsPlaceAndAnOfferSellsOnce) {
  农业().新增农业(1005, 2);
  农业().设置农业农作物已种植亩数(1005, 2);
  农业().新增农业购买(1005, 6, 3500);
  // The offer is number 2 because a new game already has offer 1; 6 mu at 3500 come to 21000.
  EXPECT_EQ(农业().获取农业购买总价格(2), 21000);

  EXPECT_TRUE(农业().成交农业购买(2));
  EXPECT_FALSE(农业().成交农业购买(2));
  EXPECT_EQ(农业().农业列表.size(), 1U);
  EXPECT_EQ(农业().获取农业农田总亩数(), 8);
  EXPECT_EQ(农业().获取农业农作物已种植亩数(1005), 2);

  农业().移除农田亩数(1005, 7);
  EXPECT_EQ(农业().获取农业农田亩数(1005), 1);
  农业().移除农田亩数(1005, 1);
  EXPECT_FALSE(农业().获取农业地方序号存在状态(1005));
}

TEST_F(EconomyStores, EachMonthHasItsCrops) {
  std::string calendar;
  for (int32_t month = 1; month <= 12; ++month) {
    日期().设置日期月(month);
    for (int32_t crop = 0; crop <= 5; ++crop) {
      if (农业().获取农业农作物当前可否种植状态(crop)) calendar += NongYeData::返回农业农作物名称(crop);
    }
    calendar += '|';
  }
  EXPECT_EQ(calendar, "|粟|粟豆|粟稻豆|稻||粟豆|粟豆|麦|麦|||");
}

TEST_F(EconomyStores, EachKindHasAStockOfItsOwnAndNoOtherNumberHasOne) {
  // Powers of two show in the sum which kinds were kept: 2 + 4 + 8 + 16 = 30 for kinds 1 to 4, on
  // top of the 500 already in the granary, and 2 + 4 + 8 = 14 for the taxes.
  for (int32_t kind = 0; kind <= 5; ++kind) {
    农业().设置仓廪农作物(kind, 1 << kind);
    商业().设置商业货仓货物(kind, 1 << kind);
    赋税().设置赋税(kind, 1 << kind);
  }
  EXPECT_EQ(农业().获取仓廪已使用容量(), 530);
  EXPECT_EQ(商业().获取商业货仓已使用容量(), 30);
  EXPECT_EQ(赋税().获取待缴赋税总额(), 14);

  赋税().设置剩余期限(36);
  赋税().结清赋税();
  EXPECT_EQ(赋税().获取待缴赋税总额() + 赋税().获取剩余期限(), 0);
}

TEST_F(EconomyStores, ASoldWorkshopIsGoneAndItsNumberIsNotGivenAgain) {
  商业().新增商业("甲", 1, 商业类型序号::酿酒坊, 0, false);
  EXPECT_TRUE(商业().删除商业(1000));
  EXPECT_FALSE(商业().删除商业(1000));
  商业().新增商业("乙", 1, 商业类型序号::酿酒坊, 0, false);
  // The second workshop got 1001, so renaming 1000 must change nothing.
  商业().设置商业名称(1000, "丙");
  EXPECT_FALSE(商业().获取商业是否存在(1000));
  EXPECT_EQ(商业().获取商业名称(1001), "乙");
}

TEST_F(EconomyStores, NoUpgradeCostLosesAZhuToRounding) {
  for (const auto& [kind, step] : {std::array{0, 0}, {1, 2000}, {2, 1600}, {3, 1200}, {4, 3000}}) {
    for (int32_t level = 1; level < 10; ++level)
      EXPECT_EQ(ShangYeData::获取商业作坊升级费用(kind, level), step * level);
  }
}

}  // namespace
