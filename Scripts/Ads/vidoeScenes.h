/*
 * Ties loading, the ready check and showing to one rewarded placement.
 */
#pragma once

#include "Scripts/Ads/Mediation.h"

/// The mediation's rewarded video.
class vidoeScenes {
 public:
  static inline vidoeScenes* Instance = nullptr;

  void loadVideo();
  bool isReady() const { return 聚合广告().isReady(广告位_); }
  void showVideo();

 private:
  void onReward();
  void onAdVideoClosedEvent() { loadVideo(); }

  // Read when the object is constructed, so the build settings' Instance must be set by then.
  const 广告位 广告位_{广告形式::RewardedVideo, 构建设置::Instance->mPlacementId_rewardvideo_all};
};
