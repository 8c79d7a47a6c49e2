#include "Scripts/Ads/ChapingAd.h"

void ChapingAd::loadInterstitialAd() {
  const auto 再次加载 = [this] { loadInterstitialAd(); };
  聚合广告().load(广告位_, {{广告事件::VideoEnded, 再次加载}, {广告事件::Closed, 再次加载}}, std::nullopt);
}

void ChapingAd::showchaping() {
  if (!聚合广告().isReady(广告位_)) loadInterstitialAd();
  showInterstitialAd();
}
