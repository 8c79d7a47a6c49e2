/*
 * Requests a banner as wide as the screen, with a close handler that removes it.
 */
#include "Scripts/Ads/bannerScenes.h"

#include "Engine/Ports.h"

namespace {

constexpr int 横幅高度 = 130;

}  // namespace

void bannerScenes::loadBannerAd() {
  const services::AdMediation::Size 尺寸{engine::Host::Instance->screenWidth(), 横幅高度};
  聚合广告().load(广告位_, {{广告事件::Closed, [this] { onAdCloseButtonTapped(); }}}, 尺寸);
}
