#pragma once

#include "Tests/Support/GameFixture.h"

/// A new game in which a test sets workshops and stocks up without paying for them.
class Commerce : public InGame, protected 商业类型序号 {
 protected:
  using Stocks = std::array<int64_t, 4>;

  static void own(int32_t kind, int32_t level, int32_t material, bool running = false) {
    商业().新增商业("老号", level, kind, material, running);
  }

  static void store(const Stocks& stocks) {
    for (int32_t kind = 1; 在表中(stocks, kind); ++kind) 商业().设置商业货仓货物(kind, 查表(stocks, kind));
  }

  static Stocks stocks() {
    return {商业().获取商业货仓布匹(), 商业().获取商业货仓酒(), 商业().获取商业货仓陶器(), 商业().获取商业货仓漆器()};
  }

  static int64_t money() { return 玩家().获取玩家钱财(); }

  /// Presses a button that asks before it charges: one zhu too few is refused, and the exact price is enough.
  Player& buy(std::string_view caption, int64_t price, std::string_view question) {
    玩家().设置玩家钱财(price - 1);
    EXPECT_THAT(player.tap(caption).screen(), HasSubstr(std::string(question)));
    EXPECT_EQ(player.confirm().toast(), "您的钱不足！");
    EXPECT_EQ(money(), price - 1);

    玩家().设置玩家钱财(price);
    player.tap(caption).confirm();
    EXPECT_EQ(money(), 0);
    return player;
  }
};
