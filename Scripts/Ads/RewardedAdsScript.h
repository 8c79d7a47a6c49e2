#pragma once

#include "Services/VideoAds.h"

/// The rewarded video that plays when the mediation has none ready. Only a completed one loads the next.
class RewardedAdsScript : services::VideoAds::Listener {
 public:
  static inline RewardedAdsScript* Instance = nullptr;

  RewardedAdsScript();

  void LoadAd();
  void ShowAd();

 private:
  void onLoadFailed(std::string_view unit, const services::VideoAds::Error& error) override;
  void onShowFailed(std::string_view unit, const services::VideoAds::Error& error) override;
  void onShowEnded(std::string_view unit, services::VideoAds::Completion completion) override;
};
