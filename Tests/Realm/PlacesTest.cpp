/*
 * Covers the places of the realm: their list and details, journeys, funding, growth in population
 * and the debug key that hands them over. Many cases tap through the screens and compare them with
 * the store. A journey runs on frame time: the fare is taken at the start, the player's position
 * changes on arrival, and turning back or leaving the game stops it.
 */
#include "Scripts/Managers/DiFangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

using Places = InGame;
using DebugKey = AtStart;

constexpr int32_t kHome = 1003;
constexpr int32_t kNanyang = 1010;

/// Gives the player a faction of his own that holds nothing yet.
int32_t foundFaction() {
  const int32_t faction = 玩家().获取势力序号基数();
  势力().新增势力(faction, "楚", 赋税等级序号::中税, 0, 0, 0, 颜色序号::蓝色);
  玩家().设置玩家势力序号(faction);
  return faction;
}

TEST_F(Places, TheListAndTheDetailShowAPlaceAsItStands) {
  *查找(地方().地方数据列表, 1096) = {.序号 = 1096,
                                      .名称 = "燕",
                                      .民心值 = 87,
                                      .人口 = 201'234,
                                      .郡国序号 = 地方类型序号::国,
                                      .农业值 = 160,
                                      .商业值 = 140,
                                      .守军 = 3900,
                                      .势力序号 = foundFaction(),
                                      .关系值 = 12};
  ASSERT_THAT(player.tap("地方").rows(), SizeIs(100));
  // Places are numbered from 1000, so row 96 is place 1096.
  EXPECT_EQ(player.rows()[96], "燕|国|201234人|160|140|楚");

  EXPECT_TRUE(player.tapRow(96).sees("燕国"));
  for (const auto& [label, value] : {std::pair{"归属", "楚"},
                                     {"人口", "201234人"},
                                     {"守军", "3900人"},
                                     {"民心值", "87"},
                                     {"关系值", "12"},
                                     {"农业值", "160"},
                                     {"商业值", "140"}}) {
    EXPECT_EQ(player.value(label), value);
  }
}

TEST_F(Places, AJourneyCostsFiftyZhuAndTakesFiveSeconds) {
  EXPECT_EQ(player.tap("地方").tap("河东").tap("前往此地").toast(), "您当前已在此地，无需前往！");

  玩家().设置玩家钱财(49);
  EXPECT_TRUE(player.back().tap("南阳").tap("前往此地").sees("您确定要花费50铢前往南阳吗？"));
  EXPECT_EQ(player.confirm().toast(), "您的钱不足！");
  EXPECT_EQ(player.title(), "地方详情");

  玩家().设置玩家钱财(50);
  EXPECT_EQ(player.tap("前往此地").confirm().toast(), "开始前往，钱-50铢！");
  EXPECT_EQ(玩家().获取玩家钱财(), 0);
  EXPECT_FALSE(phone.stage().back());

  std::vector<std::string> titles;
  // Each frame is looked at, but only a changed title is kept. Five titles in 4.9 seconds mean
  // about one a second, going round from one dot to three.
  for (float waited = 0; waited < 4.9F; waited += Player::kFrame) {
    player.wait(Player::kFrame);
    const std::string& title = DiFangManager::Instance->地方前往过程界面_路途动态标题显示.markup();
    if (titles.empty() || titles.back() != title) titles.push_back(title);
  }
  EXPECT_THAT(titles, ElementsAre("正在前往...", "正在前往.", "正在前往..", "正在前往...", "正在前往."));
  EXPECT_EQ(玩家().获取玩家位置序号(), kHome);

  EXPECT_EQ(player.wait(0.2F).toast(), "您已达到此地！");
  EXPECT_THAT(player.log(), HasSubstr("地方通知：您已到达南阳！"));
  EXPECT_TRUE(player.back().back().sees("位置：南阳"));
}

TEST_F(Places, TurningBackRefundsTheFareAndTheNextJourneyStartsAfresh) {
  player.tap("地方").tap("南阳").tap("前往此地").confirm().wait(4);
  EXPECT_EQ(player.tap("返程").toast(), "您已返程，钱+50铢！");
  // Six seconds more would have brought the player there if the clock were still running.
  player.wait(6);
  EXPECT_EQ(玩家().获取玩家位置序号(), kHome);
  EXPECT_EQ(玩家().获取玩家钱财(), 15000);
  EXPECT_EQ(玩家().获取收支系统收入(), 50);

  // After 4 + 4 seconds this journey is still under way, so the time spent on the broken one does
  // not count.
  EXPECT_EQ(player.tap("前往此地").confirm().wait(4).title(), "路途");
  EXPECT_EQ(player.wait(1.2F).toast(), "您已达到此地！");
}

TEST_F(Places, AJourneyEndsWithItsGame) {
  player.tap("地方").tap("南阳").tap("前往此地").confirm();
  GameUIManager::Instance->返回开始界面();
  EXPECT_TRUE(player.createCharacter().wait(6).sees("位置：河东"));
  EXPECT_EQ(player.tap("地方").tap("南阳").tap("前往此地").confirm().title(), "路途");
}

TEST_F(Places, AVideoEarnsFastTravelWhichStillCostsTheFare) {
  EXPECT_TRUE(
      player.tap("地方")
          .tap("南阳")
          .tap("快速前往")
          .sees(
              "您当前未获得快速前往权限，您确定要观看广告获取快速前往权限吗？快速前往可以省略路途但仍需支付路费！(仅本存档有效)"));
  EXPECT_EQ(player.confirm().watchVideo().toast(), "获取快速前往权限完成！");

  // This pays two fares and is one zhu short of a third. The second goes on travelling from 南阳 to
  // 南阳: fast travel accepts the place the player is already in, while an ordinary journey refuses
  // it.
  玩家().设置玩家钱财(149);
  EXPECT_TRUE(player.tap("快速前往").sees("您确定要花费50铢快速前往南阳吗？"));
  EXPECT_EQ(player.confirm().toast(), "您已达到此地！");
  EXPECT_EQ(player.tap("快速前往").confirm().toast(), "您已达到此地！");
  EXPECT_EQ(player.back().tap("河东").tap("快速前往").confirm().toast(), "您的钱不足！");
  EXPECT_EQ(玩家().获取玩家位置序号(), kNanyang);
  EXPECT_EQ(玩家().获取玩家钱财(), 49);
}

TEST_F(Places, FundingRaisesAValueUpToItsCap) {
  struct Case {
    std::string button, value;
    // Choosing tooMany would pass the cap and is refused at the tap, before any question, while
    // points lands exactly on the cap. The cost belongs to points: 5 points of 关系值 at 30,000 zhu
    // make 150,000, and the other two values cost 10,000 a point.
    int points, tooMany, cost, cap;
  };
  地方().设置地方关系值(kNanyang, 95);
  地方().设置地方农业值(kNanyang, 450);
  地方().设置地方商业值(kNanyang, 499);
  player.tap("地方").tap("南阳").tap("资助");

  for (const auto& [button, value, points, tooMany, cost, cap] :
       {Case{"资助发展", "关系值", 5, 10, 150'000, 100}, Case{"资助农业", "农业值", 50, 100, 500'000, 500},
        Case{"资助商业", "商业值", 1, 30, 10'000, 500}}) {
    EXPECT_EQ(player.tap(button).toast(), "请选择提高的数值！");
    EXPECT_EQ(player.choose(formatted("{}点", tooMany)).tap(button).toast(), formatted("{}上限为{}！", value, cap));

    玩家().设置玩家钱财(cost - 1);
    player.choose(formatted("{}点", points)).tap(button);
    EXPECT_TRUE(player.sees(formatted("您确定要花费钱{}铢提高{}*{}吗？", cost, value, points)));
    EXPECT_EQ(player.confirm().toast(), "您的钱不足！");

    玩家().设置玩家钱财(cost);
    // The choice of points outlives the refusal, so only the money differs from the attempt
    // before.
    EXPECT_EQ(player.tap(button).confirm().toast(), formatted("{}完成！{}+{}", button, value, points));
    EXPECT_EQ(player.value(value), std::to_string(cap));
    EXPECT_EQ(玩家().获取玩家钱财(), 0);
  }
  EXPECT_EQ(player.back().value("关系值"), "100");
  EXPECT_THAT(player.back().rows()[10], HasSubstr("|500|500|"));
}

TEST_F(Places, EveryPlaceGrowsByItsOwnDrawEachTurn) {
  const auto draws = phone.random.drawsOf([] { DiFangManager::Instance->地方人口增长逻辑(); });
  EXPECT_EQ(draws, std::vector(100, ScriptedRandom::Range{5, 15}));

  const int64_t before = 势力().获取势力总人口(ShiLiData::开局势力序号);
  // 14 is the most the range allows, as 15 is left out. The 100 places gain 1400 together, and all
  // of it counts for the opening faction.
  phone.random.always({5, 15}, 14);
  player.endTurns();
  EXPECT_EQ(势力().获取势力总人口(ShiLiData::开局势力序号), before + 1400);
}

TEST_F(DebugKey, HandsTheRealmToThePlayersFactionOnlyDuringPlay) {
  player.press('L').createCharacter();
  const int32_t faction = foundFaction();

  player.press('K').tap("个人").tap("更改旗号");
  // The key goes to an input field here, so it counts as typing and no place changes hands.
  engine::Widget& field = *shownWidgets(*phone.stage().topWindow(), engine::Kind::InputField).front();
  phone.stage().pressKey('L', phone.stage().idOf(field));
  player.back().back();
  EXPECT_EQ(势力().获取势力郡国数量(faction), 0);

  player.press('L');
  EXPECT_EQ(势力().获取势力郡国数量(faction), 100);

  // The store's setters all take the place first and the value second, and this value is a faction.
  地方().设置地方势力序号(kHome, ShiLiData::开局势力序号);  // NOLINT(readability-suspicious-call-argument)
  // One place has just been given back, so a handover from the start screen would show as 100
  // instead of 99.
  GameUIManager::Instance->返回开始界面();
  player.press('L');
  EXPECT_EQ(势力().获取势力郡国数量(faction), 99);
}

}  // namespace
