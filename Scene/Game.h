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
  /// The start screen needs only the shell, the sign-in gate and the services, so a page can draw it before the
  /// panels of a game in play are laid out.
  enum class Panels { AtOnce, AfterStartScreen };

  Game(const engine::Ports& ports, const 构建设置& settings, Panels panels = Panels::AtOnce);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  /// Lays out the panels left for later, if any; input must not reach the game before they are.
  void layOutPanels();

  engine::Engine& engine() { return engine_; }
  services::LocalServices& services() { return *services_; }

 private:
  struct Components;

  engine::Engine engine_;
  engine::Registered<构建设置> settings_;
  std::unique_ptr<services::LocalServices> services_;
  std::unique_ptr<Components> components_;
  bool panelsLaidOut_ = false;
};
