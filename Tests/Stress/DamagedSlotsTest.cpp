/*
 * Feeds damaged slot files to the game and checks that each is either refused without a trace or
 * can be played on. A sound file is changed in a few places and sealed again, so that it gets past
 * the checksum to the checks on its contents. Files that load are played for a year and then
 * tapped at random. The test's parameter seeds both the damage and the tapping.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/SaveManager.h"
#include "Tests/Stress/RandomPlayer.h"
#include "Tests/Stress/Stress.h"

namespace {

/// Values at which a rule is likeliest to index past a table or to overflow.
constexpr int64_t kEdges[] = {-1,
                              0,
                              1,
                              2,
                              5,
                              7,
                              13,
                              21,
                              40,
                              101,
                              1100,
                              -1000,
                              10'000'000,
                              2'000'000'000,
                              2'147'483'647,
                              -2'147'483'648,
                              20'000'000'000,
                              1'000'000'000'000'000,
                              1'000'000'000'000'000'000,
                              -1'000'000'000'000'000'000,
                              INT64_MAX,
                              INT64_MIN};

/// A small game with a record in every list.
std::string smallSave() { return SampleSave::file(SampleSave::all().at("a-little-of-everything")); }

/// One to three changes, behind a checksum that is right again.
std::string mutated(std::string file, engine::Random& dice) {
  // The old checksum comes off the end first, so that no change is spent on it.
  file.resize(file.size() - 存档校验和长度);
  const auto below = [&](size_t bound) { return static_cast<size_t>(dice.range(0, static_cast<int32_t>(bound))); };
  for (size_t changes = below(4) == 0 ? 2 + below(2) : 1; changes > 0; --changes) {
    // The hundred places come first and are all alike, so the records after them get the greater share.
    const size_t end = file.size() - sizeof(int64_t);
    // Three times in four the place is in the last quarter: with 1000 bytes, end is 992 and the
    // place 745 to 992. Eight bytes fit at either choice, and end is taken anew because changes
    // alter the length.
    const size_t at = below(4) == 0 ? below(end) : end - below(end / 4);
    const int64_t edge = kEdges[below(std::size(kEdges))];
    switch (below(8)) {
      case 0:
        file.erase(at, 1 + below(8));
        break;
      case 1:
        file.insert(at, file.substr(below(end), 1 + below(8)));
        break;
      case 2:
      case 3:
        file[at] = static_cast<char>(file[at] ^ (1 << below(8)));
        break;
      default:
        // An edge that fits 32 bits overwrites four bytes, while one such as 20'000'000'000 needs
        // eight.
        std::memcpy(&file[at], &edge, edge == static_cast<int32_t>(edge) ? sizeof(int32_t) : sizeof edge);
    }
  }
  return 封存(std::move(file));
}

class DamagedSlots : public testing::TestWithParam<int> {
 protected:
  // Members are built in this order, so the phone that makes the sample is gone before this one
  // starts.
  const std::string sound = smallSave();
  Phone phone;
  Player player{phone};

  /// Whether the game took the file. If it didn't, nothing may have changed.
  bool loads(const std::string& file) {
    GameUIManager::Instance->返回开始界面();
    phone.storage.files = {{"Config/save_1", file}};
    const std::string before = 编码存档(SaveManager::取自各库());
    CunDangManager::Instance->读取存档(1);
    if (player.wait(Player::kFrame).toast() != "存档数据损坏，请修复！") return true;
    EXPECT_EQ(player.title(), "开始界面");
    EXPECT_TRUE(编码存档(SaveManager::取自各库()) == before);
    EXPECT_TRUE(phone.storage.files.size() == 1 && phone.storage.files.begin()->second == file);
    // Toasts last two seconds; without this wait the next file could be judged by the old refusal.
    phone.frame(2);
    return false;
  }
};

TEST_P(DamagedSlots, EachIsRefusedWithNothingChangedOrPlaysAYear) {
  engine::SeededRandom dice(static_cast<uint64_t>(GetParam()));
  RandomPlayer visitor(phone, static_cast<uint64_t>(GetParam()));
  // If the undamaged file were refused, the refusals below would prove nothing.
  ASSERT_TRUE(loads(sound));

  const int mutations = briefOrLong(100, 1000);
  int played = 0;
  for (int i = 0; i < mutations; ++i) {
    if (!loads(mutated(sound, dice))) continue;
    ++played;
    // Three turns a month for twelve months make the year.
    player.endTurns(36);
    for (int action = 0; action < 20; ++action) visitor.act();
    phone.relaunch();
  }
  std::cout << "Of " << mutations << " damaged slots, " << played << " were played\n";
  EXPECT_GT(played, 0);
  EXPECT_LT(played, mutations);
}

INSTANTIATE_TEST_SUITE_P(Stress, DamagedSlots, testing::Range(0, briefOrLong(3, 200)));

}  // namespace
