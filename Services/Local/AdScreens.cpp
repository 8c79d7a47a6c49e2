/*
 * Runs the five-second countdown that both kinds of full-screen ad share. play() keeps the
 * callbacks and open() starts the count; close() then hides the screen and reports in one delayed
 * step. A video can be left early, an interstitial only once the count is over.
 */
#include "Services/Local/AdScreens.h"

#include <cmath>

namespace services {

AdScreen::AdScreen() : Window(engine::Layer::Service) {
  progress.setRange(0, kSeconds);
  setBackButton(leave);
}

void AdScreen::open(engine::Action timeIsUp) {
  closing_ = false;
  show();
  countdown_.start([this, timeIsUp = std::move(timeIsUp), left = kSeconds, started = false](float frameTime) mutable {
    // The first step is given the frame before the ad.
    if (std::exchange(started, true)) left -= frameTime;
    progress.set(left);
    // Rounds up, so 4.2 seconds left reads 5.
    secondsLeft.set("{}秒", static_cast<int>(std::ceil(progress.value())));
    if (left > 0) return true;
    timeIsUp();
    return false;
  });
}

void AdScreen::close(engine::Action report) {
  if (std::exchange(closing_, true)) return;
  countdown_.stop();
  engine::Frames::Instance->delay(0, [this, report = std::move(report)] {
    hide();
    report();
  });
}

VideoScreen::VideoScreen() {
  // bind_front copies ended_ at the tap, so a play() begun before or during the report can't swap
  // the callback under it.
  leave.onClick([this] { close(std::bind_front(ended_, false)); });
}

void VideoScreen::play(std::function<void(bool completed)> ended) {
  ended_ = std::move(ended);
  open([this] { close(std::bind_front(ended_, true)); });
}

InterstitialScreen::InterstitialScreen() {
  leave.onClick([this] { close(closed_); });
}

void InterstitialScreen::play(engine::Action ended, engine::Action closed) {
  closed_ = std::move(closed);
  leave.hide();
  open([this, ended = std::move(ended)] {
    leave.show();
    engine::Frames::Instance->delay(0, ended);
  });
}

}  // namespace services
