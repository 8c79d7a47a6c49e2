#include "Engine/Stage.h"
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Services/Local/LocalServices.h"

namespace scene {
namespace {

using namespace services;

constexpr const char* kLocalAd = "本地演示广告，不联网";
constexpr size_t kDisplayName = 12;

/// Back gives the first answer.
void Question(engine::Window& window, const char* title, const char* question, const char* note, const Parts& answers) {
  // The first answer doubles as the Back action, so the list must not be empty and its order
  // matters.
  Dialog(window, answers.front(),
         {Part(title).styled("title"), Scroll({Part(question).styled("question"), Note(note)}), Buttons(answers)});
  window.setLabel(title);
  engine::Stage::Instance->place(window);
}

// Gives video and interstitial the same screen, differing in title, terms and the caption of the
// leave button. That button belongs to the ad itself, and just its caption is set here.
void Ad(AdScreen& ad, const char* title, const char* terms, const char* leave) {
  ad.progress.setLabel("剩余时间");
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
  // The banner goes into the stage's strip, not into a window of its own.
  engine::Stage::Instance->bannerStrip().add(
      Group(m.banner, {Part("广告").styled("tag"), kLocalAd, close}).styled("banner").widget());

  // Refusal stands first, so going Back never counts as consent.
  Question(m.consentDialog, "广告授权", "是否同意展示个性化广告？", "本地演示，不收集也不发送任何数据。",
           {Button("拒绝", m, &M::answerConsent, M::Consent::Refused),
            Primary(Button("同意", m, &M::answerConsent, M::Consent::Given))});
}

void SignIn(LocalAccounts& m) {
  using M = LocalAccounts;

  Popup(
      m.signInScreen, {"本地账号", Close(m, &M::cancelSignIn)},
      {Paper({Note("本地演示账号，不联网。昵称只保存在本机。"), Facts({{"昵称", NameField(m.nameField, kDisplayName)}}),
              Group(m.nameIsMissing, {Note("<color=black>请输入昵称！</color>")})}),
       Buttons({Primary(Button("登录", m, &M::submitName))})});

  // Back means Closed here, which keeps it apart from a statement about age.
  Question(m.ageScreen, "确认年龄", "您是否已年满18周岁？", "本地演示，不联网，也不核验身份。",
           {Button("关闭", m, &M::answerAge, M::Code::Closed), Button("我未成年", m, &M::answerAge, M::Code::Minor),
            Button("我已成年", m, &M::answerAge, M::Code::Passed)});
}

}  // namespace

void LayOut(LocalServices& m) {
  Mediation(m.mediation);
  // A second video screen, separate from the one used by the mediation, with the same wording.
  Video(m.videoAds.video);
  SignIn(m.accounts);
}

}  // namespace scene
