#include "Engine/Stage.h"
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Services/Local/LocalServices.h"

namespace scene {
namespace {

using namespace services;

constexpr const char* kLocalAd = "本地演示广告，不联网";

void Ad(AdScreen& ad, const char* title, const char* terms, const char* leave) {
  ad.progress.setLabel("播放进度");
  Screen(ad, title,
         {Fret(), Box("cover", {Box("emblem", {}), Part(title).styled("title"), Part(kLocalAd).styled("tag")}),
          Box("menu", {Slip({Note(terms), Progress("剩余", ad.progress, ad.secondsLeft)}),
                       Box("reserved", {Buttons({Button(ad.leave, leave)})})}),
          Fret()});
}

void Video(VideoScreen& video) { Ad(video, "激励视频", "看完即可获得奖励，跳过则没有奖励。", "跳过"); }

void Mediation(LocalAdMediation& m) {
  using M = LocalAdMediation;

  Video(m.video);
  Ad(m.interstitial, "过场广告", "播放完毕后即可关闭。", "关闭");

  const Part close = Button("×", m, &M::closeBanner).styled("plain").labelled("关闭横幅广告");
  engine::Stage::Instance->bannerStrip().add(
      Group(m.banner, {Part("广告").styled("tag"), kLocalAd, close}).styled("banner").widget());

  const Part refuse = Button("拒绝", m, &M::answerConsent, M::Consent::Refused);
  Dialog(m.consentDialog, refuse,
         {Part("广告授权").styled("title"), Prose("是否同意展示个性化广告？这是本地演示，不会收集或发送任何数据。"),
          Buttons({refuse, Primary(Button("同意", m, &M::answerConsent, M::Consent::Given))})});
  m.consentDialog.setLabel("广告授权");
  engine::Stage::Instance->place(m.consentDialog);
}

}  // namespace

void LayOut(LocalServices& m) {
  Mediation(m.mediation);
  Video(m.videoAds.video);
}

}  // namespace scene
