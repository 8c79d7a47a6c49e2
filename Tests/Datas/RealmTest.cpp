/*
 * Checks the stores for places, factions, officials and affairs: limits on values, taxes, troops
 * and reserves, and how records are found or move between lists. Most of the sums run over the
 * places a faction holds, so the tests hand places to a new faction that starts with none and can
 * then work out each total by hand.
 */
#include "Tests/Support/StoresFixture.h"

namespace {

class RealmStores : public StoresFixture {
 protected:
  static constexpr int32_t faction = 1001;

  RealmStores() { 势力().新增势力(faction, "张", 赋税等级序号::中税, 0, 0, 0, 颜色序号::黑色); }

  // Hands a place to the test's faction without a garrison. It returns the record itself, so a
  // caller can go on to set the support or the garrison.
  static 地方属性& conquer(int32_t number, int64_t people, int32_t commerce = 0) {
    地方属性& place = *查找(地方().地方数据列表, number);
    place.势力序号 = faction;
    place.人口 = people;
    place.商业值 = commerce;
    place.守军 = 0;
    return place;
  }
};

TEST_F(RealmStores, AddingStopsAtTheCapAndDeductingAtZero) {
  地方().增加地方关系值(1000, 105);
  地方().增加地方农业值(1000, 300);
  地方().扣除地方商业值(1000, 300);
  // There is no place 999, so this must do nothing.
  地方().增加地方商业值(999, 1);
  EXPECT_EQ(地方().获取地方关系值(1000), 100);
  EXPECT_EQ(地方().获取地方农业值(1000), 500);
  EXPECT_EQ(地方().获取地方商业值(1000), 0);

  for (const auto& [given, kept] : {std::array{150, 100}, {-30, 0}, {55, 55}}) {
    势力().设置势力安定值(faction, given);
    EXPECT_EQ(势力().获取势力安定值(faction), kept);
  }
}

TEST_F(RealmStores, TheTroopCapAndTheTaxAreRoundedAsFloats) {
  // The cap is a fifth of the people with the fraction dropped, so 4 people give 0. In float,
  // 32360003 becomes 32360004, and its fifth rounds to 6472001 where exact arithmetic would give
  // 6472000.
  for (const auto& [people, cap] : {std::array{4, 0}, {5, 1}, {32360003, 6472001}, {123456789, 24691358}}) {
    conquer(1000, people);
    EXPECT_EQ(势力().获取势力兵力上限(faction), cap);
  }
  conquer(1000, 32360000, 1);
  // Level 4 takes 150 a head, or 4854000000. Floats of that size are 512 apart, which gives
  // 4854000128.
  for (const auto& [level, tax] : {std::array<int64_t, 2>{1, 0}, {2, 1618000000}, {3, 3236000000}, {4, 4854000128}}) {
    势力().设置势力赋税等级(faction, static_cast<int32_t>(level));
    EXPECT_EQ(势力().获取势力赋税钱财收入(faction), tax);
  }
}

TEST_F(RealmStores, APlaceWithSupportBelowThirtyPaysNothing) {
  conquer(1000, 1000, 5).民心值 = 30;
  conquer(1001, 200, 3).民心值 = 29;
  // At this tax level money is 100 for each person and each point of commerce: 100500 + 20300 =
  // 120800. The income includes the place that withholds its share, and that share is reported
  // separately as 20300. Grain is 30 a head.
  EXPECT_EQ(势力().获取势力赋税钱财收入(faction), 120800);
  EXPECT_EQ(势力().获取势力赋税粮食收入(faction), 36000);
  EXPECT_EQ(势力().获取势力赋税未征收钱财收入(faction), 20300);
  EXPECT_EQ(势力().获取势力赋税未征收粮食收入(faction), 6000);
}

TEST_F(RealmStores, ReservesAndRecruitsAreNeverNegative) {
  势力().设置势力钱财(faction, 59999);
  势力().设置势力粮食(faction, 12000);
  EXPECT_EQ(势力().获取势力钱预计支撑月数(faction), 0) << "no troops, so nothing to divide by";

  conquer(1000, 400).守军 = 60;
  势力().设置势力可调动兵力(faction, 40);
  EXPECT_EQ(势力().获取势力钱预计支撑月数(faction), 2);
  EXPECT_EQ(势力().获取势力粮预计支撑月数(faction), 4);
  // 400 people allow 80 troops and there are already 60 + 40 = 100, so the difference of -20
  // becomes 0.
  EXPECT_EQ(势力().获取势力可招募兵力(faction), 0);
  势力().扣除势力钱财(faction, 1000000);
  EXPECT_EQ(势力().获取势力钱预计支撑月数(faction), 0);
}

TEST_F(RealmStores, FindsGovernorsByPlaceAndRulersByGeneration) {
  势力().新增官员("甲", 20, 0, 0, 50, 60, 70);
  势力().新增官员("乙", 20, 1005, 0, 50, 60, 70);
  // The first official has number 1000 and no post; the second is 1001. Once he is deleted, 0
  // means that the post is vacant.
  EXPECT_EQ(势力().获取势力官吏官职所在地已任职人员序号(1005), 1001);
  势力().删除势力官吏(1001);
  EXPECT_EQ(势力().获取势力官吏官职所在地已任职人员序号(1005), 0);

  势力().新增皇帝世系("张青", 60, "太祖", "武", 12);
  EXPECT_EQ(势力().获取世系庙号(1) + "/" + 势力().获取世系谥号(1), "太祖/武");
}

TEST_F(RealmStores, AnAffairCanBeTakenOnlyWhileItIsOnOffer) {
  事务().新增事务接取(9, 1020, 属性序号::学识, 25, 200, 18);
  EXPECT_TRUE(事务().接取事务(1));
  EXPECT_FALSE(事务().接取事务(1));
  EXPECT_TRUE(事务().事务接取列表.empty());
  ASSERT_EQ(事务().事务列表.size(), 1U);
  const 事务属性& taken = 事务().事务列表.front();
  EXPECT_EQ((std::array<int32_t, 7>{taken.序号, taken.类型序号, taken.地方序号, taken.属性序号, taken.属性要求值,
                                    taken.铜钱奖励, taken.剩余完成期限}),
            (std::array{1, 9, 1020, 5, 25, 200, 6}));
}

}  // namespace
