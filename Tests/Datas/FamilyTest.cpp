/*
 * Checks the family store and the tables behind it: how relations follow from birth and marriage,
 * who counts towards which total, and how dates, a child's sex and study grades come out. A new
 * game holds a family of three, so added members are numbered from 4.
 */
#include "Tests/Support/StoresFixture.h"

namespace {

using FamilyStore = StoresFixture;

TEST_F(FamilyStore, EveryRelationIsReachedOnceByBirthOrMarriage) {
  // These six start in the set because no marriage or birth below yields them. Relation 0 has to
  // be one of them, since reach skips 0 and the last loop still expects it once.
  std::multiset<int32_t> reached{关系序号::本人,   关系序号::父亲,   关系序号::祖父,
                                 关系序号::外祖父, 关系序号::曾祖父, 关系序号::外曾祖父};
  const auto reach = [&](int32_t relation, int32_t sex) {
    if (relation == 0) return;
    reached.insert(relation);
    EXPECT_EQ(查关系表(relation).性别, sex) << relation;
  };
  for (int32_t relation = -1; relation <= 40; ++relation) {
    reach(JiaZuData::获取家族成员男配偶关系序号(relation), 性别序号::女);
    reach(JiaZuData::获取家族成员女配偶关系序号(relation), 性别序号::男);
    for (const int32_t sex : {0, 1, 2, 3}) reach(JiaZuData::获取家族成员生育关系序号(relation, sex), sex);
  }
  for (int32_t relation = 0; relation < 40; ++relation) EXPECT_EQ(reached.count(relation), 1U) << relation;
}

TEST_F(FamilyStore, AChildIsRelatedThroughTheParentOfTheBloodAndNamedAfterTheFather) {
  for (const auto& [fatherIs, motherIs, sex, childIs] :
       {std::array{11, 13, 2, 16}, {14, 12, 1, 19}, {19, 21, 2, 33}, {22, 20, 1, 35}}) {
    const int32_t father = addMember(fatherIs, 20);
    const int32_t mother = addMember(motherIs, 20);
    EXPECT_FALSE(家族().获取家族待生育列表状态(mother));
    家族().新增生育(father, mother, sex, 10);
    EXPECT_EQ(家族().家族待生育列表.back().出生关系序号, childIs);
    EXPECT_EQ(家族().家族待生育列表.back().姓氏跟随序号, father);
    EXPECT_TRUE(家族().获取家族待生育列表状态(father) && 家族().获取家族待生育列表状态(mother));
  }
}

TEST_F(FamilyStore, CountsTellTheLivingTheMarriedAndTheHouseholdApart) {
  addMember(关系序号::配偶, 40, 3);
  addMember(关系序号::女儿, 17);
  addMember(关系序号::儿子, 18);
  // The inner call runs first, so the son becomes 7 and already names his wife as 8, the number
  // she gets next.
  addMember(关系序号::儿媳, 18, addMember(关系序号::儿子, 22, 8));
  addMember(关系序号::孙子, 5);
  家族().设置家族成员状态(addMember(关系序号::儿子, 18), false);

  EXPECT_EQ(家族().获取家族成员存活人数(), 9);
  EXPECT_EQ(家族().获取家族食粮消耗人数(), 4);
  EXPECT_EQ(家族().获取家族适婚人数(), 2);
  // One daughter and three sons make 4, the dead son included.
  EXPECT_EQ(家族().获取玩家子女人数(), 4);
  EXPECT_EQ(家族().获取家族符合入学人数(), 3);
  EXPECT_EQ(家族().获取家族成员母子数量(2), 1);
  EXPECT_EQ(家族().获取家族成员父女数量(1), 0);
  EXPECT_TRUE(家族().验证父子关系状态(1, 3));
  EXPECT_FALSE(家族().验证母子关系状态(0, 99));
  EXPECT_EQ(家族().获取家族成员姓名(-1), "-");
}

TEST_F(FamilyStore, APastHeadKeepsHisDatesAsText) {
  家族().新增家族世系("张青", 70, -50, 5, 20, 11);
  EXPECT_EQ(家族().获取家族世系出生年月(1), "前50年5月");
  EXPECT_EQ(家族().获取家族世系逝世年月(1), "20年11月");
}

TEST_F(FamilyStore, SeventyOneDrawsOfAHundredAndOneGiveASon) {
  // 70 still gives a son and 71 no longer does; counted from 0, that makes 71 values for a son.
  ports.random.next({70, 71});
  EXPECT_EQ(JiaZuData::随机获取出生性别序号(), 性别序号::男);
  EXPECT_EQ(JiaZuData::随机获取出生性别序号(), 性别序号::女);
}

TEST_F(FamilyStore, StudyClosesAtTheTopGradeAndReopensForAnHeir) {
  学业().设置军事阶级(5);
  学业().设置外交阶级(4);
  学业().设置外交研习进度(4);
  学业().设置可研习状态(false);
  EXPECT_EQ(学业().获取可自动研习学业类型列表(), (std::vector{2, 3, 4, 5, 6}));
  EXPECT_EQ(XueYeData::返回研习进度内容显示(学业().获取研习进度(3)), "精通(可进阶)");

  学业().重置阶级与进度();
  EXPECT_EQ(XueYeData::返回阶级内容显示(学业().获取军事阶级()), "一");
  EXPECT_EQ(XueYeData::返回研习进度内容显示(学业().获取外交研习进度()), "未研习");
  // The reset clears grades and progress but leaves this flag as it was set above.
  EXPECT_FALSE(学业().获取可研习状态());
}

}  // namespace
