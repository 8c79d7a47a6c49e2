#pragma once

#include <string_view>

namespace services {

/// A second source of rewarded videos. Its listeners are called later, between frames.
class VideoAds {
 public:
  static inline VideoAds* Instance = nullptr;

  enum class Completion { Completed, Skipped };

  struct Error {
    std::string_view kind;
    std::string_view message;
  };

  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void onLoadFailed(std::string_view unit, const Error& error) = 0;
    virtual void onShowFailed(std::string_view unit, const Error& error) = 0;
    virtual void onShowEnded(std::string_view unit, Completion completion) = 0;
  };

  virtual ~VideoAds() = default;

  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  virtual void load(std::string_view unit, Listener& listener) = 0;
  /// Uses up the loaded video, and fails without one.
  virtual void show(std::string_view unit, Listener& listener) = 0;
};

}  // namespace services
