/*
 * Plays the second source's video and reports to the listener. A successful load is silent and
 * only sets loaded_; show() clears it, so each video needs its own load.
 */
#include "Services/Local/LocalVideoAds.h"

namespace services {
namespace {

constexpr VideoAds::Error kNoVideo{"NoVideo", "There is no video to load"};
constexpr VideoAds::Error kNotLoaded{"NotLoaded", "No video has been loaded"};
constexpr VideoAds::Error kPlayback{"Playback", "The video could not be played"};

}  // namespace

void LocalVideoAds::load(std::string_view unit, Listener& listener) {
  // The unit's name is copied for the later call, but the listener is held by reference and must
  // outlive it.
  engine::Frames::Instance->delay(0, [this, unit = std::string(unit), &listener] {
    loaded_ = initialized_ && !loadsFail;
    if (!loaded_) listener.onLoadFailed(unit, kNoVideo);
  });
}

void LocalVideoAds::show(std::string_view unit, Listener& listener) {
  const bool loaded = std::exchange(loaded_, false);
  if (!loaded || showsFail) {
    // The flag from before the exchange picks the error: Playback if a video was there, otherwise
    // NotLoaded.
    return engine::Frames::Instance->delay(0, [unit = std::string(unit), &listener, loaded] {
      listener.onShowFailed(unit, loaded ? kPlayback : kNotLoaded);
    });
  }
  video.play([unit = std::string(unit), &listener](bool completed) {
    listener.onShowEnded(unit, completed ? Completion::Completed : Completion::Skipped);
  });
}

}  // namespace services
