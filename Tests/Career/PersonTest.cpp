/*
 * Checks the personal panel and what a turn's end does to the player: health, identity, banner,
 * reign years and the limits on values. Tests set a state directly, act through the panel or end a
 * turn, and read the result from the screen, the log or the player. Where health matters, the draw
 * behind its decline is fixed, since a random loss would shift the prices and thresholds.
 */
#include "Tests/Support/GameFixture.h"

namespace {

using Person = InGame;

constexpr ScriptedRandom::Range kHealthDecline{0, 3};

TEST_F(Person, ThePanelShowsWhoHeIs) {
  player.tap("个人");
  EXPECT_TRUE(player.sees("张青"));
  EXPECT_EQ(player.value("年龄"), "18岁");
  EXPECT_EQ(player.value("官职"), "无");
  EXPECT_EQ(player.value("位置"), "河东");
  EXPECT_EQ(player.value("父亲"), 家族().获取家族成员姓名(1));
  EXPECT_EQ(player.value("配偶"), "-");
  EXPECT_EQ(player.value("学识"), std::to_string(玩家().获取玩家学识点数()));
  EXPECT_THAT(player.value("出生年月"), testing::StartsWith("前123年"));
}

TEST_F(Person, HealthIsRestoredForTenZhuAPointOrNotAtAll) {
  EXPECT_EQ(player.tap("个人").tap("恢复健康").toast(), "您无需恢复健康值！");

  玩家().设置玩家健康值(37);
  玩家().设置玩家钱财(629);
  // The price is ten a point: 100 - 37 = 63 points cost 630, one more than he has.
  EXPECT_TRUE(player.tap("恢复健康").sees("您确定要花费钱630铢恢复63点健康值吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");

  玩家().设置玩家钱财(1000);
  EXPECT_EQ(player.tap("恢复健康").confirm().toast(), "恢复完成！");
  EXPECT_EQ(player.value("健康值"), "100");
  EXPECT_EQ(player.value("钱财"), "370铢");
}

TEST_F(Person, AnIdentityMustBeEarned) {
  player.tap("个人").tap("切换身份");
  EXPECT_EQ(player.choose("请选择").tap("切换").toast(), "请选择身份！");
  EXPECT_EQ(player.choose("皇帝").tap("切换").toast(), "您不是皇帝！");
  EXPECT_EQ(player.choose("官员").tap("切换").toast(), "您没有官职！");

  玩家().设置玩家官职序号(1);
  // The choice of 官员 survives the refusal above, so the same button now succeeds.
  EXPECT_EQ(player.tap("切换").toast(), "切换完成！");
  EXPECT_EQ(player.back().value("身份"), "官员");
}

TEST_F(Person, TheBannerChangesToACleanName) {
  player.tap("个人").tap("更改旗号");
  EXPECT_EQ(player.value("旗号"), "张");
  EXPECT_EQ(player.type("").tap("更改").toast(), "请输入旗号！");
  EXPECT_EQ(player.type("傻逼").tap("更改").toast(), "包含敏感词！");
  // The angle brackets are dropped and the name ends at four characters, so 宫 is lost as well.
  player.type("<长乐>未央宫").tap("更改").confirm().back().back();
  EXPECT_EQ(玩家().获取玩家旗号(), "长乐未央");
}

TEST_F(Person, DecliningHealthWarnsFromTenDown) {
  phone.random.always(kHealthDecline, 0);
  玩家().设置玩家健康值(12);
  // A draw of 0 takes one point a turn: 12 becomes 11 without a warning, then 10 with one.
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("健康值过低")));
  EXPECT_THAT(player.endTurns().log(), HasSubstr("个人通知：健康值过低，请前往个人界面恢复健康值！"));

  phone.random.always(kHealthDecline, 1);
  EXPECT_TRUE(player.endTurns().sees("健康值：10\n"));
}

TEST_F(Person, AutomaticRecoveryLogsAShortfallEvenWithItsNoticeOff) {
  phone.random.always(kHealthDecline, 1);
  玩家().设置开关(自动功能表::个人自动恢复.权限, true);
  player.tap("个人").tap("自动恢复").tap("切换自动恢复").tap("切换日志通知");
  EXPECT_EQ(player.value("自动恢复"), "开启");
  EXPECT_EQ(player.value("日志通知"), "关闭");
  player.back().back();

  // Ten missing points cost 100, so 99 is one short.
  玩家().设置玩家健康值(90);
  玩家().设置玩家钱财(99);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("无法自动恢复健康值，当前自动恢复健康值需要钱100铢！"));

  // Even at health 0 it comes in time.
  玩家().设置玩家健康值(0);
  玩家().设置玩家钱财(1000);
  EXPECT_THAT(player.endTurns().log(), Not(HasSubstr("自动恢复健康值完成")));
  EXPECT_TRUE(player.sees("钱：0铢\n健康值：100"));
}

TEST_F(Person, ATurnEndsWithEveryValueInItsRange) {
  地方().设置地方农业值(1010, 620);
  地方().设置地方民心值(1010, -4);
  地方().设置地方民心值(1011, 130);
  地方().设置地方关系值(1011, -2);
  玩家().设置玩家健康值(150);
  player.endTurns();
  EXPECT_EQ(地方().获取地方农业值(1010), 500);
  EXPECT_EQ(地方().获取地方民心值(1010), 0);
  EXPECT_EQ(地方().获取地方民心值(1011), 100);
  // Relations are left as they are, even below zero, unlike the farming, morale and health values
  // around them.
  EXPECT_EQ(地方().获取地方关系值(1011), -2);
  EXPECT_EQ(玩家().获取玩家健康值(), 100);
}

TEST_F(Person, OnlyARulerCountsReignYears) {
  // This new year comes before he rules and does not count; the next one does, and the three turns
  // after it add nothing.
  endTurnInto(-104, 1, 1);
  玩家().设置玩家统治者状态(true);
  endTurnInto(-103, 1, 1).endTurns(3);
  EXPECT_EQ(玩家().获取玩家在位年份(), 1);
}

}  // namespace
