/*
 * Works the faction's panels by their captions and checks the toasts, the figures shown and the
 * stores behind them. One group of tests plays a subject of the Han; the others start from a newly
 * founded faction. The fixtures for domestic affairs and officials prepare the stores first and
 * then open their panel, so those tests begin there and find their way by going back from it.
 */
#include "Tests/Faction/RulerFixture.h"

namespace {

using Subject = InGame;
using Dynasty = AsRuler;

class Domestic : public AsRuler {
 protected:
  Domestic() {
    levelRealm();
    player.tap("势力").tap("内政");
  }
};

class Officials : public AsRuler {
 protected:
  Officials() {
    // After the age come the place governed and the rank, both 0 for none, then the skills in
    // governing, farming and commerce.
    势力().新增官员("萧何", 30, 0, 0, 90, 80, 70);
    势力().新增官员("曹参", 25, 0, 0, 60, 50, 40);
    player.tap("势力").tap("官吏");
  }
};

TEST_F(Subject, SeesTheHanButNeitherTheirTreasuryNorTheirCourt) {
  EXPECT_TRUE(player.tap("势力").sees("汉"));
  EXPECT_EQ(player.value("国库钱财"), "-");
  EXPECT_EQ(player.value("国库粮食"), "-");
  for (const char* caption : {"世系", "官吏", "内政", "军事"}) {
    // The refusal must also leave him on the faction panel, or the next caption couldn't be
    // tapped.
    EXPECT_EQ(player.tap(caption).toast(), "您不是皇帝！");
    EXPECT_EQ(player.title(), "势力");
  }
  EXPECT_THAT(player.tap("郡国").rows(), testing::AllOf(SizeIs(100), testing::Contains("赵国|无")));
}

TEST_F(Dynasty, APastRulersNamesChangeOneAtATime) {
  势力().新增皇帝世系("张二", 61, "太宗", "文", 23);
  player.tap("势力").tap("世系").tapRow(1);
  EXPECT_EQ(player.tap("更改庙号").toast(), "请输入庙号！");
  EXPECT_EQ(player.type("傻逼").tap("更改庙号").toast(), "包含敏感词！");
  // The refused text is still in the field, so the other button meets the same word.
  EXPECT_EQ(player.tap("更改谥号").toast(), "包含敏感词！");
  EXPECT_EQ(player.type("世宗").tap("更改庙号").confirm().value("谥号"), "文");
  // A confirmed change empties the field, so nothing is left over for the second name.
  EXPECT_EQ(player.tap("更改谥号").toast(), "请输入谥号！");
  player.type("孝武").tap("更改谥号").confirm().back();
  EXPECT_THAT(player.rows(),
              ElementsAre(HasSubstr("庙号|太祖|谥号|高"), "第2代|张二|61岁|庙号|世宗|谥号|孝武|在位|23年"));
}

TEST_F(Domestic, TheFactionAndItsEraAreRenamed) {
  EXPECT_EQ(player.tap("势力更名").value("名称"), "张");
  EXPECT_EQ(player.type("").tap("更名").toast(), "请输入势力名称！");
  EXPECT_EQ(player.type("大新").tap("更名").confirm().back().value("名称"), "大新");
  EXPECT_THAT(player.log(), HasSubstr("势力通知：势力名称更改为大新！"));
  EXPECT_THAT(玩家().日志列表.back().内容, HasSubstr("大新"));

  // A later year of the era, so that 天凤元年 below shows the count starting again with the new name.
  日期().设置日期纪年(7);
  EXPECT_EQ(player.tap("更改年号").tap("更改").toast(), "请输入年号！");
  EXPECT_EQ(player.type("傻逼").tap("更改").toast(), "包含敏感词！");
  EXPECT_EQ(player.type("天凤").tap("更改").confirm().back().value("年号"), "天凤");
  EXPECT_TRUE(player.back().sees("大新"));
  EXPECT_TRUE(player.back().sees("天凤元年"));
}

TEST_F(Domestic, TheTaxLevelChangesTheExpectedIncome) {
  EXPECT_EQ(player.tap("调整赋税").value("赋税等级"), "中税");
  EXPECT_EQ(player.choose("请选择").tap("调整").toast(), "请选择赋税等级！");
  EXPECT_TRUE(player.choose("轻税").tap("调整").sees("您确定要调整赋税等级为轻税吗？"));
  // Half of what the medium level brings from the same places, 5,050,000 zhu and 1,500,000 jin.
  EXPECT_EQ(player.confirm().back().value("每年钱财收入"), "2525000铢");
  EXPECT_EQ(player.value("每年粮食收入"), "750000斤");
}

TEST_F(Domestic, DonationsGoOneToOneFromTheFamilyToTheTreasury) {
  // Beyond 32 bits, so a narrower sum on the way to the treasury would show.
  玩家().设置玩家钱财(5'000'000'000);
  农业().设置仓廪食粮(500);
  player.tap("钱粮捐献");
  for (const char* amount : {"", "0", "-5", "万", "99999999999999999999"}) {
    EXPECT_EQ(player.type(amount).tap("捐献钱财").toast(), "请输入数量！") << amount;
    EXPECT_EQ(player.tap("捐献粮食").toast(), "请输入数量！") << amount;
  }
  // Too large an amount is refused only after the confirmation, while what is no amount never gets
  // that far.
  EXPECT_EQ(player.type("5000000001").tap("捐献钱财").confirm().toast(), "您的钱不足！");
  EXPECT_EQ(player.type("501").tap("捐献粮食").confirm().toast(), "您的食粮不足！");

  player.type("5000000000").tap("捐献钱财").confirm().type("500").tap("捐献粮食").confirm();
  EXPECT_TRUE(player.sees("我的钱财\n0铢\n我的食粮\n0斤\n国库钱财\n5150000000铢\n国库粮食\n40000500斤"));
  EXPECT_EQ(player.value("数量"), "");
}

TEST_F(Domestic, LargesseBuysStabilityAndSupportInHisOwnPlaces) {
  faction().安定值 = 85;
  place(1000).民心值 = 93;
  place(1001).民心值 = place(1005).民心值 = 40;
  // Enough for one largesse of each kind: 200 zhu and 70 jin a head for the 50,000 people of his
  // five places.
  faction().国库钱财 = int64_t{50'000} * 200;
  faction().国库粮食 = int64_t{50'000} * 70;

  EXPECT_EQ(player.tap("大赏天下（钱）").confirm().value("安定值"), "95");
  EXPECT_EQ(player.tap("大赏天下（钱）").confirm().toast(), "势力钱不足！");
  // Stability goes from 85 to 95 and then stops at 100 instead of reaching 105.
  EXPECT_EQ(player.tap("大赏天下（粮）").confirm().value("安定值"), "100");
  EXPECT_EQ(player.tap("大赏天下（粮）").confirm().toast(), "势力粮不足！");
  EXPECT_TRUE(player.back().sees("国库钱财\n0铢\n国库粮食\n0斤"));
  EXPECT_EQ(place(1000).民心值, 100);
  // Two largesses add 10 in all. The same gain would carry place 1000 from 93 past 100, where it
  // is capped, and place 1005 isn't his and keeps its 40.
  EXPECT_EQ(place(1001).民心值, 50);
  EXPECT_EQ(place(1005).民心值, 40);
}

TEST_F(Officials, ASelectionBringsTwentyAndShowsInTheTreasury) {
  faction().国库钱财 = 50'000;
  player.tap("选拔");
  // The first two draws pick the names; the rest are the age and the skills in governing, farming
  // and commerce of the first newcomer. He is row 2, behind the two officials of the fixture.
  phone.random.next({0, 0, 30, 40, 100, 0});
  EXPECT_EQ(player.confirm().toast(), "选拔完成！");
  ASSERT_THAT(player.rows(), SizeIs(22));
  EXPECT_EQ(player.rows()[2],
            formatted("{}{}|30岁|官职|无|治理|40|农业|100|商业|0|爵位|无", JiaZuData::姓氏库[0], JiaZuData::男名库[0]));
  EXPECT_EQ(player.tap("选拔").confirm().toast(), "势力钱不足！");
  EXPECT_EQ(player.back().value("国库钱财"), "0铢");
}

TEST_F(Officials, APlaceHasOneGovernorAndAGovernorOnePlace) {
  EXPECT_EQ(player.tap("萧何").tap("免除官职").toast(), "此人没有官职！");
  EXPECT_FALSE(player.tap("任命太守").tap("河东郡").sees("原太守"));
  EXPECT_EQ(player.confirm().value("官职"), "河东郡太守");
  EXPECT_EQ(player.tap("任命太守").tap("河东郡").toast(), "您已经在此地任职了！");
  // Moving 萧何 on leaves 河东 without a governor, as the list of places shows further down.
  player.tap("河内郡").confirm().back();

  EXPECT_TRUE(player.tap("曹参").tap("任命太守").tap("河内郡").sees("此地原太守将被免除官职！"));
  EXPECT_THAT(player.confirm().back().rows(), ElementsAre(HasSubstr("官职|无"), HasSubstr("河内郡太守")));
  EXPECT_THAT(player.back().tap("郡国").rows(),
              ElementsAre("京兆尹郡|无", "左冯翊郡|无", "右扶风郡|无", "河东郡|无", "河内郡|曹参"));

  EXPECT_EQ(player.back().tap("官吏").tap("曹参").tap("免除官职").confirm().value("官职"), "无");
  EXPECT_THAT(player.tap("还乡").confirm().rows(), ElementsAre(HasSubstr("萧何")));
}

TEST_F(Officials, ARankIsLoweredOnlyByStrippingIt) {
  EXPECT_EQ(player.tap("萧何").tap("赐予").toast(), "请选择爵位！");
  EXPECT_EQ(player.tap("免除爵位").toast(), "此人没有爵位！");
  EXPECT_EQ(player.choose("公乘").tap("赐予").confirm().value("爵位"), "公乘");
  // Granting the rank he already holds is accepted; only a lower one is refused.
  EXPECT_EQ(player.tap("赐予").confirm().toast(), "赐予完成！");
  EXPECT_EQ(player.choose("大夫").tap("赐予").toast(), "其有更高的爵位！");
  // 大夫 is still chosen from the refused attempt, so it can be granted as soon as the higher rank
  // is gone.
  EXPECT_EQ(player.tap("免除爵位").confirm().tap("赐予").confirm().value("爵位"), "大夫");
  EXPECT_EQ(player.back().tap("曹参").value("赐予爵位"), "请选择");
}

}  // namespace
