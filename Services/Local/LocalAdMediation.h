#pragma once

#include <set>

#include "Services/AdMediation.h"
#include "Services/Local/AdScreens.h"

namespace services {

/// Shows placeholder ads without any network. It has one placement of each format, whatever its id.
class LocalAdMediation : public AdMediation {
 public:
  // What goes wrong, and where the user is. Each is read when the answer is due.
  /// While false, nothing is ready and every load fails.
  bool hasAds = true;
  bool showsFail = false;
  Location location = Location::OutsideEu;

  engine::Widget banner;
  InterstitialScreen interstitial;
  VideoScreen video;
  engine::Window consentDialog{engine::Layer::Service};

  LocalAdMediation() { banner.hide(); }

  void initialize(std::string_view, std::string_view) override { initialized_ = true; }
  void locateUser(std::function<void(Location)> answer) override;
  Consent consent() const override { return consent_; }
  void askForConsent() override { consentDialog.show(); }
  void load(const Placement& placement, Handlers handlers, std::optional<Size> size) override;
  bool isReady(const Placement& placement) const override { return hasAds && loaded_.contains(placement.format); }
  void show(const Placement& placement) override;
  void hideBanner(const Placement&) override { wantBanner(false); }
  void reshowBanner(const Placement&) override { wantBanner(true); }
  void removeBanner(const Placement& placement) override;

  // Buttons
  void answerConsent(Consent answer);
  void closeBanner() { post(Format::Banner, Event::Closed); }

 private:
  void wantBanner(bool wanted);
  void refreshBanner() { banner.setShown(bannerWanted_ && loaded_.contains(Format::Banner)); }
  void videoEnded(bool completed);
  void post(Format format, Event event);
  void deliver(Format format, Event event);

  bool initialized_ = false;
  bool bannerWanted_ = false;
  Consent consent_ = Consent::Unknown;
  std::set<Format> loaded_;
  std::map<Format, Handlers> handlers_;
};

}  // namespace services
