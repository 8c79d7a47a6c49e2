/*
 * Runs the fallback rewarded video. The unit is loaded on construction and shown on request; a
 * full viewing pays out through RewardManager and then loads the next video. Failures to load or
 * show are only logged.
 */
#include "Scripts/Ads/RewardedAdsScript.h"

#include "Engine/Format.h"
#include "Engine/Ports.h"
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/BuildSettings.h"

using engine::formatted;
using engine::Host;
using services::VideoAds;

// The service is initialized before the first load is requested from it.
RewardedAdsScript::RewardedAdsScript() {
  VideoAds::Instance->initialize(构建设置::Instance->gameId, 构建设置::Instance->testMode);
  LoadAd();
}

void RewardedAdsScript::LoadAd() { VideoAds::Instance->load(构建设置::Instance->mySurfacingId, *this); }

void RewardedAdsScript::ShowAd() { VideoAds::Instance->show(构建设置::Instance->mySurfacingId, *this); }

void RewardedAdsScript::onLoadFailed(std::string_view unit, const VideoAds::Error& error) {
  Host::Instance->debugLog(formatted("Error loading Ad Unit {}: {} - {}", unit, error.kind, error.message));
}

void RewardedAdsScript::onShowFailed(std::string_view unit, const VideoAds::Error& error) {
  Host::Instance->debugLog(formatted("Error showing Ad Unit {}: {} - {}", unit, error.kind, error.message));
}

void RewardedAdsScript::onShowEnded(std::string_view unit, VideoAds::Completion completion) {
  // Both checks come before the payout: another unit's video, or one that wasn't completed, earns
  // nothing.
  if (unit != 构建设置::Instance->mySurfacingId || completion != VideoAds::Completion::Completed) return;
  Host::Instance->debugLog("The fallback video was watched to its end");
  RewardManager::Instance->SendReward();
  LoadAd();
}
