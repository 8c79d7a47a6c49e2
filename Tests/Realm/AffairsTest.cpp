/*
 * Follows affairs from a drawn offer through taking, travelling and completing, or to being
 * abandoned or lapsing. An offer waits 18 turns and, once taken, moves to a second list with 6
 * turns of its own. The screens are used where the player acts, and the turn's step for affairs is
 * called alone where only deadlines and draws matter.
 */
#include "Scripts/Managers/ShiWuManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

using Range = ScriptedRandom::Range;

constexpr Range kOfferChance{0, 5};
constexpr int32_t kDebate = 9;
constexpr int32_t kNanyang = 1010;

class Affairs : public InGame {
 protected:
  static void offerDebate() { 事务().新增事务接取(kDebate, kNanyang, 属性序号::学识, 25, 200, 18); }

  static void refresh(int turns = 1) {
    for (int turn = 0; turn < turns; ++turn) ShiWuManager::Instance->事务随机刷新逻辑();
  }

  /// From the main screen to the list of taken affairs.
  Player& takeFirstOffer() { return player.tap("事务").tap("接取事务").tapRow(0).tap("接取").confirm().back(); }
};

TEST_F(Affairs, AnOfferIsTakenTravelledToAndCompleted) {
  // Zero in this draw brings an offer and 1 brings none. The ranges below set its kind, place,
  // needed points and reward.
  phone.random.always(kOfferChance, 0);
  phone.random.always({1, 13}, kDebate);
  phone.random.always({1000, 1100}, kNanyang);
  phone.random.always({10, 31}, 25);
  phone.random.always({180, 301}, 200);
  EXPECT_THAT(player.endTurns().log(), HasSubstr("事务通知：有新的事务可接取！"));
  EXPECT_TRUE(player.seesDotOn("事务"));
  EXPECT_TRUE(player.tap("事务").seesDotOn("接取事务"));
  EXPECT_THAT(player.tap("接取事务").rows(), ElementsAre("1|辩经|南阳|18旬"));
  EXPECT_EQ(player.tapRow(0).value("条件"), "学识*25");
  EXPECT_EQ(player.value("奖励"), "200铢");
  EXPECT_EQ(player.tap("接取").confirm().toast(), "接取完成！");
  EXPECT_THAT(player.rows(), IsEmpty());
  EXPECT_THAT(player.back().rows(), ElementsAre("1|辩经|南阳|6旬"));
  EXPECT_FALSE(player.seesDotOn("接取事务"));

  玩家().设置玩家学识点数(24);
  // The place is checked before the attribute: 24 points are one short as well, yet the toast
  // speaks of the place.
  EXPECT_EQ(player.tapRow(0).tap("完成事务").toast(), "您需前往指定地方完成事务！");
  EXPECT_EQ(player.tap("快速查找").confirm().toast(), "快速查找完成！");
  EXPECT_TRUE(player.sees("南阳郡"));
  player.tap("前往此地").confirm().wait(5.2F).back().back();
  EXPECT_FALSE(player.seesDotOn("事务"));
  EXPECT_EQ(player.tap("事务").tapRow(0).tap("完成事务").toast(), "属性不足，无法完成！");

  玩家().设置玩家学识点数(25);
  EXPECT_EQ(player.tap("完成事务").toast(), "事务完成！");
  EXPECT_THAT(player.rows(), IsEmpty());
  EXPECT_THAT(player.log(), HasSubstr("事务通知：事务完成，钱+200铢！"));
  // 15,000 less the fare of 50, plus the reward of 200.
  EXPECT_TRUE(player.back().sees("钱：15150铢"));
  EXPECT_EQ(玩家().获取收支其他收入(), 200);
  EXPECT_EQ(玩家().获取玩家学识点数(), 25);
}

TEST_F(Affairs, AbandoningOneIsFreeAndLeavesTheOther) {
  offerDebate();
  offerDebate();
  takeFirstOffer().back();
  takeFirstOffer().tapRow(1).tap("放弃事务");
  EXPECT_EQ(player.confirm().toast(), "放弃完成！");
  EXPECT_THAT(player.rows(), ElementsAre("1|辩经|南阳|6旬"));
  EXPECT_EQ(玩家().获取玩家钱财(), 15000);
}

TEST_F(Affairs, AnOfferThatIsGoneCannotBeTaken) {
  offerDebate();
  player.tap("事务").tap("接取事务").tapRow(0).tap("接取");
  // The offer vanishes while the question is open, so confirming finds nothing, takes nothing and
  // shows no toast.
  事务().删除事务接取(1);
  EXPECT_EQ(player.confirm().toast(), "");
  EXPECT_THAT(player.back().rows(), IsEmpty());
}

TEST_F(Affairs, TakenOnesLapseAfterSixTurnsAndOffersAfterEighteen) {
  phone.random.always(kOfferChance, 1);
  for (int offer = 0; offer < 3; ++offer) offerDebate();
  takeFirstOffer().back();

  refresh(5);
  EXPECT_EQ(事务().获取事务剩余完成期限(1), 1);
  refresh();
  EXPECT_THAT(事务().事务列表, IsEmpty());

  // Six turns have passed already, so these eleven make seventeen of the eighteen.
  refresh(11);
  EXPECT_EQ(事务().获取事务接取剩余接取期限(3), 1);
  refresh();
  EXPECT_THAT(事务().事务接取列表, IsEmpty());
  EXPECT_THAT(player.log(), Not(HasSubstr("事务通知")));
}

TEST_F(Affairs, OffersAreDrawnOnlyWhileFewerThanFiveWait) {
  phone.random.always(kOfferChance, 0);
  refresh(4);
  EXPECT_THAT(phone.random.drawsOf([] { refresh(); }),
              ElementsAre(kOfferChance, Range{1, 13}, Range{1000, 1100}, Range{10, 31}, Range{180, 301}));
  // The first offer came in turn 1 and ages from turn 2 on, so it lasts through turn 18. These are
  // turns 6 to 18, with five offers waiting throughout.
  EXPECT_THAT(phone.random.drawsOf([] { refresh(13); }), IsEmpty());

  // The oldest lapses now, and its place is filled in the same turn.
  refresh();
  ASSERT_THAT(事务().事务接取列表, SizeIs(5));
  EXPECT_EQ(事务().获取事务接取剩余接取期限(6), 18);
}

}  // namespace
