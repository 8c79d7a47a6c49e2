/*
 * Keeps a rewarded video in stock: showing loads one first if none is ready, and both reward and
 * close load the next.
 */
#include "Scripts/Ads/vidoeScenes.h"

#include "Scripts/Ads/RewardManager.h"

void vidoeScenes::loadVideo() {
  聚合广告().load(
      广告位_, {{广告事件::Rewarded, [this] { onReward(); }}, {广告事件::Closed, [this] { onAdVideoClosedEvent(); }}},
      std::nullopt);
}

void vidoeScenes::showVideo() {
  if (!isReady()) loadVideo();
  聚合广告().show(广告位_);
}

void vidoeScenes::onReward() {
  RewardManager::Instance->SendReward();
  loadVideo();
}
