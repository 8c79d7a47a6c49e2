/*
 * Plays the part of an ad network on the device: load() marks a format as loaded, show() spends
 * that mark, and the outcome comes back through the handlers of the format's last load. Answers go
 * through a delay, so no caller is called back from inside its own request. The banner is visible
 * only while it is both wanted and loaded.
 */
#include "Services/Local/LocalAdMediation.h"

namespace services {

using engine::Frames;

void LocalAdMediation::locateUser(std::function<void(Location)> answer) {
  Frames::Instance->delay(0, [this, answer = std::move(answer)] { answer(location); });
}

void LocalAdMediation::answerConsent(Consent answer) {
  consent_ = answer;
  consentDialog.hide();
}

void LocalAdMediation::load(const Placement& placement, Handlers handlers, std::optional<Size>) {
  handlers_[placement.format] = std::move(handlers);
  Frames::Instance->delay(0, [this, format = placement.format] {
    if (!initialized_ || !hasAds) return deliver(format, Event::LoadFailed);
    loaded_.insert(format);
    refreshBanner();
    deliver(format, Event::Loaded);
  });
}

void LocalAdMediation::show(const Placement& placement) {
  const Format format = placement.format;
  if (format == Format::Banner) return wantBanner(true);
  const bool plays = isReady(placement) && !showsFail;
  // Readiness was read above, since this spends the ad even if the show fails; the next show needs
  // a new load.
  loaded_.erase(format);
  if (!plays) return post(format, Event::ShowFailed);
  if (format == Format::RewardedVideo) return video.play([this](bool completed) { videoEnded(completed); });
  interstitial.play([this] { deliver(Format::Interstitial, Event::VideoEnded); },
                    [this] { deliver(Format::Interstitial, Event::Closed); });
}

void LocalAdMediation::removeBanner(const Placement& placement) {
  // With the mark gone, reshowBanner() alone shows nothing until another load succeeds.
  loaded_.erase(placement.format);
  wantBanner(false);
}

void LocalAdMediation::wantBanner(bool wanted) {
  bannerWanted_ = wanted;
  refreshBanner();
}

// A skipped video delivers Closed alone; a whole one VideoEnded, Rewarded, then Closed.
void LocalAdMediation::videoEnded(bool completed) {
  if (completed) {
    deliver(Format::RewardedVideo, Event::VideoEnded);
    deliver(Format::RewardedVideo, Event::Rewarded);
  }
  deliver(Format::RewardedVideo, Event::Closed);
}

void LocalAdMediation::post(Format format, Event event) {
  Frames::Instance->delay(0, [this, format, event] { deliver(format, event); });
}

void LocalAdMediation::deliver(Format format, Event event) {
  // A copy, because a handler that loads again replaces itself.
  if (const auto handler = handlers_[format][event]) handler();
}

}  // namespace services
