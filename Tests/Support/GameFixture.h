#pragma once

#include <gmock/gmock.h>

#include "Scene/Stores.h"
#include "Tests/Support/Player.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A fresh game on its start screen.
class AtStart : public testing::Test {
 protected:
  Phone phone;
  Player player{phone};
};

/// A new game on its main screen; see `Player::createCharacter`.
class InGame : public AtStart {
 protected:
  InGame() { player.createCharacter(); }

  /// Ends the one turn that arrives at this date.
  Player& endTurnInto(int32_t year, int32_t month, int32_t xun) {
    const bool newMonth = xun == 1;
    const bool newYear = newMonth && month == 1;
    日期().设置日期年(newYear ? (year == 1 ? -1 : year - 1) : year);
    日期().设置日期月(newYear ? 12 : month - (newMonth ? 1 : 0));
    日期().设置日期旬(newMonth ? 3 : xun - 1);
    return player.endTurns();
  }
};
