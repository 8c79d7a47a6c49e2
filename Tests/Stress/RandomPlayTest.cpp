/*
 * Lets a seeded random player loose on a sample game and checks after each action that the game
 * still holds together. A window must be open, a full screen must come back in time, and each
 * changed slot file must decode. While the main screen shows, the stores are checked too: stocks,
 * troops and fields, the family's single head and, now and then, whether the game could be loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/SaveManager.h"
#include "Tests/Stress/RandomPlayer.h"
#include "Tests/Stress/Stress.h"

namespace {

/// Blind tapping gets back to the main or the start screen far sooner than this, unless it is trapped.
constexpr int kMostActionsAwayFromAScreen = 3000;

// Besides stocks and troops not falling below zero, the planted land may not exceed the land
// owned.
bool nothingIsNegative() {
  const 仓廪属性& granary = 农业().仓廪数据.front();
  const 商业货仓属性& warehouse = 商业().商业货仓数据.front();
  return std::min<int64_t>({granary.粟, granary.麦, granary.稻, granary.豆, granary.食粮, warehouse.布匹, warehouse.酒,
                            warehouse.陶器, warehouse.漆器}) >= 0 &&
         std::ranges::all_of(农业().农业列表,
                             [](const auto& plot) { return 介于(plot.已种植农田亩数, 0, plot.拥有农田亩数); }) &&
         std::ranges::all_of(商业().商业列表, [](const auto& workshop) { return workshop.原料 >= 0; }) &&
         std::ranges::all_of(地方().地方数据列表, [](const auto& place) { return place.守军 >= 0; }) &&
         std::ranges::all_of(势力().势力列表, [](const auto& faction) { return faction.可调动兵力 >= 0; });
}

auto headsOfTheFamily() {
  return std::ranges::count_if(家族().家族成员列表,
                               [](const auto& member) { return member.关系序号 == 关系序号::本人; });
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, NeverBreaksTheGame) {
  const int seed = GetParam();
  // Making the sample runs a phone of its own, so it is done before this one exists.
  const std::string sample = sampleFor(seed);
  Phone phone;
  phone.random.reseed(static_cast<uint64_t>(seed));
  phone.storage.files["Config/save_1"] = sample;
  RandomPlayer player(phone, static_cast<uint64_t>(seed));

  // A copy of the files as last checked, so that each action decodes only what has changed.
  auto knownFiles = phone.storage.files;
  int lastOnAScreen = 0;
  for (int action = 0; action < briefOrLong(1000, 10'000); ++action) {
    player.meetWithMishaps();
    player.act();

    ASSERT_NE(phone.stage().topWindow(), nullptr) << action;
    if (phone.stage().topWindow()->layer() == engine::Layer::Screen) lastOnAScreen = action;
    ASSERT_LT(action - lastOnAScreen, kMostActionsAwayFromAScreen) << Player(phone).screen();

    for (const auto& [path, file] : phone.storage.files) {
      if (knownFiles[path] == file) continue;
      ASSERT_TRUE(解码存档(file)) << action << ": " << path;
      knownFiles[path] = file;
    }

    if (!GameUIManager::Instance->游戏主界面.isShown()) continue;
    ASSERT_TRUE(nothingIsNegative()) << action;
    ASSERT_EQ(headsOfTheFamily(), 1) << action;
    // 有效 runs at every 25th action; at the others the first half is already true and it is
    // skipped.
    ASSERT_TRUE(action % 25 != 0 || SaveManager::取自各库().有效()) << action << ": this game could not be loaded";
  }
}

INSTANTIATE_TEST_SUITE_P(Stress, RandomPlay, testing::Range(0, briefOrLong(24, 500)));

}  // namespace
