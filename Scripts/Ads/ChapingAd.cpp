/*
 * Loads and shows the interstitial ad, and loads another when one ends or is closed.
 */
#include "Scripts/Ads/ChapingAd.h"

void ChapingAd::loadInterstitialAd() {
  聚合广告().load(广告位_,
                  {{广告事件::VideoEnded, [this] { endVideoPlayback(); }}, {广告事件::Closed, [this] { onAdClose(); }}},
                  std::nullopt);
}

void ChapingAd::showchaping() {
  if (!聚合广告().isReady(广告位_)) loadInterstitialAd();
  showInterstitialAd();
}
