#pragma once

#include <optional>

#include "Scene/Game.h"
#include "Tests/Support/FakePorts.h"

/// The whole game on a machine that a test controls.
struct Phone : FakePorts {
  /// Read at each launch.
  构建设置 settings;
  std::optional<Game> game;

  Phone() { relaunch(); }

  /// Kills the game and starts it again. Only what storage has confirmed survives.
  void relaunch() {
    storage.abandon();
    game.reset();
    game.emplace(ports(), settings);
  }

  engine::Stage& stage() { return game->engine().stage(); }

  void frame(float seconds) {
    storage.settle();
    game->engine().frame(seconds);
  }
};
