#pragma once

#include "Scripts/Ads/Mediation.h"

/// The banner ad. Once closed, it stays away until the next launch.
class bannerScenes {
 public:
  static inline bannerScenes* Instance = nullptr;

  void loadBannerAd();
  void showBannerAd() { 聚合广告().show(广告位_); }
  void removeBannerAd() { 聚合广告().removeBanner(广告位_); }
  void hideBannerAd() { 聚合广告().hideBanner(广告位_); }
  void reshowBannerAd() { 聚合广告().reshowBanner(广告位_); }

 private:
  void onAdCloseButtonTapped() { removeBannerAd(); }

  const 广告位 广告位_{广告形式::Banner, 构建设置::Instance->mPlacementId_banner_all};
};
