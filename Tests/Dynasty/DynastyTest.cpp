#include "Scripts/Managers/SaveManager.h"
#include "Tests/Dynasty/Steward.h"
#include "Tests/Support/GameFixture.h"

namespace {

/// Most seeds win; one whose head dies without a grown son can't.
constexpr uint64_t kSeed = 1;
constexpr int kMostTurns = 200 * 36;
constexpr int kTurnsCompared = 2 * 36;
/// Takes the automatic saves, so that the other slots keep their moments.
constexpr int kRunningSlot = 4;

bool hasRelative(int32_t relation) { return 查找(家族().家族成员列表, &家族成员属性::关系序号, relation) != nullptr; }

class WholeGame : public AtStart {
 protected:
  void playUntil(std::string_view milestone, const std::function<bool()>& reached) {
    for (; !reached(); steward.playTurn()) {
      if (++turns > kMostTurns) throw std::runtime_error(engine::formatted("Never reached {}", milestone));
    }
  }

  /// Plays on from the moment that the slot holds, and returns the whole game as it then stands.
  std::string playOnFrom(int slot) {
    // A save doesn't hold the random numbers.
    phone.random.reseed(kSeed + static_cast<uint64_t>(slot));
    for (int turn = 0; turn < kTurnsCompared; ++turn) steward.playTurn();
    return 编码存档(SaveManager::取自各库());
  }

  void saveAndPlayOn(int slot) {
    player.saveTo(slot).saveTo(kRunningSlot);
    uninterrupted[slot] = playOnFrom(slot);
  }

  Steward steward{player};
  int turns = 0;
  /// By slot.
  std::map<int, std::string> uninterrupted;
};

TEST_F(WholeGame, ACommonersHouseOverthrowsTheHanAndItsSavesPlayOnAlike) {
  phone.random.reseed(kSeed);
  steward.foundTheHouse();
  playUntil("a marriage", [] { return hasRelative(关系序号::配偶); });
  playUntil("a field", [] { return 农业().获取农业农田总亩数() > 0; });
  saveAndPlayOn(1);
  playUntil("a harvest", [] { return 农业().获取仓廪农作物(农作物序号::粟) > 0; });
  playUntil("a workshop's earnings", [] { return 玩家().获取收支商业收入() > 0; });
  playUntil("a son", [] { return hasRelative(关系序号::儿子); });

  playUntil("the founder's last year", [] { return 玩家().获取玩家生命值() <= 12; });
  saveAndPlayOn(2);
  ASSERT_THAT(player.tap("家族").tap("家族世系").rows(), testing::Contains(HasSubstr("张青")));
  player.back().back();

  playUntil("the rank of marquis", [] { return PlayerData::返回爵位名称(玩家().获取玩家爵位序号()) == "列侯"; });
  playUntil("independence", [] { return 玩家().获取玩家统治者状态(); });
  saveAndPlayOn(3);
  playUntil("the fall of the Han", [] { return !势力().获取势力状态(ShiLiData::开局势力序号); });
  EXPECT_THAT(player.log(), HasSubstr("汉不复存在了！"));
  EXPECT_TRUE(player.sees("身份：皇帝"));
  EXPECT_EQ(player.tap("势力").tap("内政").value("郡国"), "100");

  for (const auto& [slot, expected] : uninterrupted) {
    phone.relaunch();
    player.load(slot);
    EXPECT_TRUE(playOnFrom(slot) == expected) << "The game loaded from slot " << slot << " went another way";
  }
}

}  // namespace
