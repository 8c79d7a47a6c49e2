#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace services {

/// Supplies banners, interstitials and rewarded videos. Every answer and event arrives later, between frames.
class AdMediation {
 public:
  static inline AdMediation* Instance = nullptr;

  enum class Format { Banner, Interstitial, RewardedVideo };
  enum class Event { Loaded, LoadFailed, ShowFailed, VideoEnded, Rewarded, Closed };
  enum class Location { InsideEu, OutsideEu };
  enum class Consent { Unknown, Given, Refused };

  struct Placement {
    Format format;
    std::string_view id;
  };
  /// In the screen's own pixels.
  struct Size {
    int width = 0;
    int height = 0;
  };
  using Handlers = std::map<Event, std::function<void()>>;

  virtual ~AdMediation() = default;

  virtual void initialize(std::string_view appId, std::string_view appKey) = 0;
  virtual void locateUser(std::function<void(Location)> answer) = 0;
  virtual Consent consent() const = 0;
  virtual void askForConsent() = 0;

  /// The handlers take the place of those of the last load, so no event is ever heard twice. A banner needs a size.
  virtual void load(const Placement& placement, Handlers handlers, std::optional<Size> size) = 0;
  virtual bool isReady(const Placement& placement) const = 0;
  /// A banner appears at the bottom once it has loaded. Any other ad must be ready, and is used up.
  virtual void show(const Placement& placement) = 0;
  /// A hidden banner stays loaded and can be shown again; a removed one needs a new load.
  virtual void hideBanner(const Placement& placement) = 0;
  virtual void reshowBanner(const Placement& placement) = 0;
  virtual void removeBanner(const Placement& placement) = 0;
};

}  // namespace services
