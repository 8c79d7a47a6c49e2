/*
 * Plays the climb through the ranks of nobility and on to a throne, checking toasts, log text and
 * stored values along the way. Tests write a rank and a merit score straight into the player, then
 * tap through the panels as a user would, so the rules under test run in the game and not here.
 * Turns are ended where a yearly fief has to fall due. The independence tests share the path up to
 * the confirmation and differ in what is set before it and what follows it.
 */
#include "Tests/Support/GameFixture.h"

namespace {

class Nobility : public InGame {
 protected:
  // Sets both values directly, so a test can stand one point short of a threshold, such as 49 of
  // 50, without playing up to it.
  void hold(int32_t rank, int32_t merit) {
    玩家().设置玩家爵位序号(rank);
    玩家().设置玩家功勋值(merit);
  }

  /// Up to the question.
  Player& declare() { return player.tap("官职").tap("自立").type("建武").tap("自立"); }
};

TEST_F(Nobility, ARankIsEarnedGivenUpAndEarnedAgain) {
  hold(0, 49);
  EXPECT_TRUE(player.tap("爵位").tap("我要晋爵").sees("您确定要晋升至公士吗？您的功勋值需达到50点！"));
  EXPECT_EQ(player.confirm().toast(), "功勋值不足！");

  // Merit is a threshold and is not spent: 220 carries him through the first two ranks and into
  // 簪袅, which itself asks for 220, and the panel then still shows 220 of 350.
  hold(0, 220);
  EXPECT_TRUE(player.tap("我要晋爵").confirm().tap("晋升").sees("您当前可以晋升至簪袅！"));
  EXPECT_TRUE(player.seesDotOn("晋升"));
  EXPECT_TRUE(player.tap("晋升").sees("簪袅\n(220)\n220/350\n不更\n(350)"));
  EXPECT_EQ(player.tap("晋升").toast(), "您的功勋值不足！");
  EXPECT_EQ(player.tap("食邑征收").toast(), "您没有食邑！");

  EXPECT_EQ(player.tap("放弃爵位").confirm().toast(), "您放弃了爵位！");
  EXPECT_THAT(player.log(), HasSubstr("爵位通知：您放弃了簪袅爵位！"));
  EXPECT_EQ(玩家().日志列表.back().内容, "您放弃了<color=black>簪袅</color>爵位！");
  EXPECT_EQ(player.tap("爵位").value("我的功勋值"), "0");
  hold(0, 50);
  EXPECT_EQ(player.tap("我要晋爵").confirm().toast(), "晋爵完成！");
}

TEST_F(Nobility, TheListRunsFromTheFirstRankToTheTwentieth) {
  EXPECT_TRUE(player.tap("爵位").tap("爵位列表").sees("以下为详细列表。\n第1级：公士，功勋值要求：50\n"));
  EXPECT_THAT(player.screen(), testing::EndsWith("第20级：列侯，功勋值要求：9500\n\n关闭"));
}

TEST_F(Nobility, AFiefPaysOnceAYearHoweverLongItWaited) {
  hold(19, 9500);
  EXPECT_EQ(endTurnInto(-105, 2, 1).tap("爵位").tap("食邑征收").toast(), "食邑当前不可征收！");
  player.back();
  // Two new years pass without a collection, yet one payment is made: 500 households at 200 each
  // give 100000.
  endTurnInto(-104, 1, 1);
  endTurnInto(-103, 1, 1).endTurns().tap("爵位");
  EXPECT_EQ(player.value("食邑"), "500户");
  EXPECT_TRUE(player.seesDotOn("食邑征收"));
  EXPECT_EQ(player.tap("食邑征收").toast(), "征收完成！");
  EXPECT_FALSE(player.seesDotOn("食邑征收"));
  EXPECT_THAT(player.log(), HasSubstr("爵位通知：食邑征收完成，钱+100000铢！"));

  // Rising after the collection doubles the forecast but does not make this year's fief
  // collectable again.
  EXPECT_EQ(player.tap("晋升").value("预计收入"), "200000铢");
  EXPECT_EQ(player.tap("晋升").toast(), "您的爵位已达到最高等级！");
  EXPECT_EQ(player.tap("食邑征收").toast(), "食邑当前不可征收！");
  EXPECT_EQ(玩家().获取收支其他收入(), 100000);
}

TEST_F(Nobility, AnUncollectedFiefGoesWithTheRank) {
  // Merit stays below the 9500 of the next rank, because a possible promotion would light the same
  // dot and hide what the fief does.
  hold(19, 8550);
  EXPECT_TRUE(endTurnInto(-104, 1, 1).seesDotOn("爵位"));
  hold(16, 6000);
  EXPECT_FALSE(player.endTurns().seesDotOn("爵位"));
}

TEST_F(Nobility, AutomaticCollectionTakesTheFiefAsItFallsDue) {
  hold(20, 9500);
  player.tap("爵位").tap("自动征收").tap("切换自动征收").confirm().watchVideo();
  EXPECT_EQ(player.value("自动征收"), "开启");
  player.back().back();
  EXPECT_THAT(endTurnInto(-104, 1, 1).log(), HasSubstr("爵位通知：食邑征收完成，钱+200000铢！"));
  EXPECT_FALSE(player.seesDotOn("爵位"));

  player.tap("爵位").tap("自动征收").tap("切换日志通知").back().back();
  EXPECT_THAT(endTurnInto(-103, 1, 1).endTurns().log(), Not(HasSubstr("食邑征收")));
  // The second fief is collected although its notice is off: 15000 at the start plus two payments
  // of 200000.
  EXPECT_EQ(玩家().获取玩家钱财(), 415000);
}

TEST_F(Nobility, IndependenceNeedsACleanEraNameAndTheHighestRank) {
  hold(19, 9500);
  EXPECT_EQ(player.tap("官职").tap("自立").tap("自立").toast(), "请输入年号！");
  EXPECT_EQ(player.type("傻逼").tap("自立").toast(), "包含敏感词！");
  // The rank is checked after the confirmation, and the refusal leaves the typed era name in
  // place; leaving the panel clears it.
  EXPECT_EQ(player.type("建武").tap("自立").confirm().toast(), "您的爵位未达到要求！");
  EXPECT_EQ(player.value("年号"), "建武");
  EXPECT_EQ(player.back().tap("自立").value("年号"), "");
  EXPECT_TRUE(player.back().back().sees("势力：汉"));
}

TEST_F(Nobility, AMarquisDeclaresIndependenceAndHonoursHisFather) {
  hold(20, 9600);
  // Both offices start above zero, so that the empty office and the 0 read after the reload show a
  // real reset.
  玩家().设置玩家官职序号(12);
  玩家().设置玩家本代最高官职序号(12);
  declare().confirm();
  const std::string father = 家族().获取家族成员姓名(1);
  EXPECT_EQ(player.value("姓名"), father);
  EXPECT_FALSE(phone.stage().back());

  EXPECT_EQ(player.type("庙号", "太祖").tap("追谥").toast(), "请输入庙号及谥号！");
  EXPECT_EQ(player.type("谥号", "傻逼").tap("追谥").toast(), "包含敏感词！");
  EXPECT_TRUE(player.type("谥号", "高").tap("追谥").sees("您确定要追谥先考" + father + "，庙号：太祖，谥号：高吗？"));
  EXPECT_EQ(player.confirm().toast(), "追谥完成！");
  EXPECT_THAT(player.log(), HasSubstr("势力通知：自立成功！您拥有5个郡国！"));

  player.saveTo(1);
  phone.relaunch();
  EXPECT_TRUE(player.load(1).sees("身份：皇帝\n年龄：18岁\n势力：张"));
  EXPECT_TRUE(player.sees("建武元年"));
  EXPECT_EQ(player.tap("官职").toast(), "您已是皇帝！官职系统已锁定！");
  EXPECT_EQ(player.tap("爵位").toast(), "您已是皇帝！爵位系统已锁定！");
  EXPECT_TRUE(player.tap("个人").sees("官职\n无\n爵位\n无"));
  EXPECT_EQ(player.value("功勋值"), "0");
  EXPECT_EQ(玩家().获取玩家本代最高官职序号(), 0);
  EXPECT_EQ(势力().获取世系姓名(1), father);
  EXPECT_EQ(势力().获取世系年龄(1), 家族().获取家族成员年龄(1));
  EXPECT_EQ(势力().获取世系庙号(1), "太祖");
  EXPECT_EQ(势力().获取世系谥号(1), "高");
}

TEST_F(Nobility, FivePlacesAreDrawnAndFriendlyOnesMayFollow) {
  hold(20, 9500);
  for (const int32_t place : {1000, 1050, 1087, 1091}) 地方().设置地方关系值(place, 100);
  地方().设置地方关系值(1040, 99);
  declare();
  // The treasury; five positions among the places still left; 1050, 1087 and 1091 in turn.
  phone.random.next({130'000'000, 59'999'999, 86, 0, 0, 96, 0, 60, 61, 1});
  // Two draws for the treasury, five for places and three for followers make ten. 1000 is already
  // taken and 1040 has a relation of 99, so neither gets a draw.
  EXPECT_THAT(phone.random.drawsOf([&] { player.confirm(); }), SizeIs(10));

  const int32_t faction = 玩家().获取玩家势力序号();
  std::vector<int32_t> held;
  for (const 地方属性& place : 地方().地方数据列表) {
    if (place.势力序号 == faction) held.push_back(place.序号);
  }
  EXPECT_THAT(held, ElementsAre(1000, 1001, 1002, 1050, 1086, 1091, 1099));
  EXPECT_THAT(player.log(), HasSubstr("您拥有7个郡国！"));
  EXPECT_EQ(地方().获取地方郡国序号(1086), 地方类型序号::郡);
  EXPECT_EQ(地方().获取地方郡国序号(1087), 地方类型序号::国);
  EXPECT_EQ(地方().获取地方郡国序号(1091), 地方类型序号::郡);
  EXPECT_EQ(势力().获取势力钱财(faction), 130'000'000);
  EXPECT_EQ(势力().获取势力粮食(faction), 59'999'999);
  EXPECT_EQ(势力().获取势力可调动兵力(faction), 5000);
}

TEST_F(Nobility, GivingUpTheHonoursLeavesTheLineageEmpty) {
  hold(20, 9500);
  EXPECT_EQ(declare().confirm().tap("放弃").confirm().toast(), "放弃追谥完成！");
  EXPECT_TRUE(player.sees("身份：皇帝"));
  EXPECT_THAT(势力().皇帝世系列表, IsEmpty());
}

}  // namespace
