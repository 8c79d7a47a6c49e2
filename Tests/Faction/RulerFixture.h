#pragma once

#include "Tests/Faction/Ruler.h"
#include "Tests/Support/GameFixture.h"

/// A new emperor on the main screen; see `foundFaction`.
class AsRuler : public InGame {
 protected:
  AsRuler() { foundFaction(player); }

  static 势力属性& faction() { return *查找(势力().势力列表, kOwn); }
  static 地方属性& place(int32_t number) { return *查找(地方().地方数据列表, number); }

  /// Round figures: 10,000 people, 100 commerce and 100 guards in each of his five places.
  static void levelRealm() {
    for (int32_t number = 1000; number < 1005; ++number) {
      place(number).人口 = 10'000;
      place(number).商业值 = 100;
      place(number).守军 = 100;
    }
  }
};
