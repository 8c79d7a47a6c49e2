/*
 * Starts the ad mediation on construction and fills the placements in Start, which needs the three
 * wrappers' instances to be set.
 */
#include "Scripts/Ads/MainScenes.h"

#include "Scripts/Ads/ChapingAd.h"
#include "Scripts/Ads/bannerScenes.h"
#include "Scripts/Ads/vidoeScenes.h"

namespace {

using services::AdMediation;

// Asks for consent only inside the EU and only while no answer is known.
void didGetUserLocation(AdMediation::Location location) {
  if (location == AdMediation::Location::InsideEu && 聚合广告().consent() == AdMediation::Consent::Unknown)
    聚合广告().askForConsent();
}

}  // namespace

void MainScenes::initSDK() {
  聚合广告().locateUser(didGetUserLocation);
  聚合广告().initialize(构建设置::Instance->APPKID, 构建设置::Instance->APPKEY);
}

void MainScenes::Start() {
  bannerScenes::Instance->loadBannerAd();
  ChapingAd::Instance->loadInterstitialAd();
  vidoeScenes::Instance->loadVideo();
  bannerScenes::Instance->showBannerAd();
}
