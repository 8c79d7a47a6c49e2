#pragma once

#include "Scripts/Ads/Mediation.h"

/// The interstitial ad.
class ChapingAd {
 public:
  static inline ChapingAd* Instance = nullptr;

  void loadInterstitialAd();
  void showInterstitialAd() { 聚合广告().show(广告位_); }
  /// Returns at once. With no ad ready none is seen, and one is loaded for the next time.
  void showchaping();

 private:
  void endVideoPlayback() { loadInterstitialAd(); }
  void onAdClose() { loadInterstitialAd(); }

  const 广告位 广告位_{广告形式::Interstitial, 构建设置::Instance->mPlacementId_interstitial_all};
};
