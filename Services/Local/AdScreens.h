#pragma once

#include "Engine/Frames.h"
#include "Engine/Widgets.h"

namespace services {

/// Stands in for a full-screen ad: it covers the game and counts down.
class AdScreen : public engine::Window {
 public:
  static constexpr float kSeconds = 5;

  engine::Text secondsLeft;
  engine::Slider progress;
  engine::Button leave;

 protected:
  AdScreen();

  void open(engine::Action timeIsUp);
  /// Goes in the same step as it reports, so the player can't act in between. Only the first call counts.
  void close(engine::Action report);

 private:
  engine::Routine countdown_;
  bool closing_ = false;
};

/// Can be skipped at any time, and closes by itself at its end.
class VideoScreen : public AdScreen {
 public:
  VideoScreen();

  void play(std::function<void(bool completed)> ended);

 private:
  std::function<void(bool completed)> ended_;
};

/// Can be closed only once it has run to its end.
class InterstitialScreen : public AdScreen {
 public:
  InterstitialScreen();

  void play(engine::Action ended, engine::Action closed);

 private:
  engine::Action closed_;
};

}  // namespace services
