#pragma once

#include <memory>

#include "Engine/Engine.h"
#include "Scripts/BuildSettings.h"

namespace services {
struct LocalServices;
}

/// The composition root: it owns every component, makes each its class's `Instance`, and lays the scene out.
/// Only one game exists at a time, and nothing of it outlives it.
class Game {
 public:
  Game(const engine::Ports& ports, const 构建设置& settings);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  engine::Engine& engine() { return engine_; }
  services::LocalServices& services() { return *services_; }

 private:
  struct Components;

  engine::Engine engine_;
  engine::Registered<构建设置> settings_;
  std::unique_ptr<services::LocalServices> services_;
  std::unique_ptr<Components> components_;
};
