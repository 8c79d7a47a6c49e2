#pragma once

#include "Scene/Stores.h"
#include "Tests/Support/Player.h"

/// The number of the faction that `foundFaction` founds.
constexpr int32_t kOwn = 1001;

/// From the main screen and back to it. 张 holds the first five places (京兆尹, 左冯翊, 右扶风, 河东 and 河内), with
/// 150,000,000 zhu, 40,000,000 jin and 5000 mobile troops; the father is honoured as 太祖.
inline void foundFaction(Player& player) {
  玩家().设置玩家爵位序号(20);
  player.tap("官职").tap("自立").type("开元").tap("自立");
  player.phone().random.next({150'000'000, 40'000'000, 0, 0, 0, 0, 0});
  player.confirm().type("庙号", "太祖").type("谥号", "高").tap("追谥").confirm();
}
