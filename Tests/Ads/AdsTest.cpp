/*
 * Plays the game through its screens to check what ads do to it: rewarded videos, their second
 * source, interstitials, the banner and the question of consent. Failures are switched on in the
 * local services, whose flags are read only when an answer falls due, so a test can set them right
 * after launch. Results are read from toasts, window titles, the player's income and the host's
 * debug lines.
 */
#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Ads/bannerScenes.h"
#include "Services/Local/LocalServices.h"
#include "Tests/Support/GameFixture.h"

namespace {

using testing::StartsWith;

using AdsAtLaunch = AtStart;

class Ads : public InGame {
 protected:
  services::LocalServices& standIns = phone.game->services();

  // Requests the reward without the game's own buttons, then gives delayed answers, such as a
  // failed show, a frame to arrive.
  Player& askForGift() {
    RewardManager::Instance->SetID(奖励序号::奖励礼包);
    return player.wait(Player::kFrame);
  }
  // Each gift adds 5000 to the income, so 10000 counts as two; the division drops smaller sums.
  int64_t gifts() const { return 玩家().获取收支系统收入() / 5000; }
  Player& leaveGame() { return player.tap("设置").tap("S/L").confirm(); }
};

TEST_F(AdsAtLaunch, AWellOffFamilyGetsItsMoneyAfterTheVideo) {
  player.tap("新的游戏").type("姓氏", "张").type("名称", "青").tap("旗号同步姓氏");
  player.choose("颇有家资").choose("擅长学识").tap("选择本籍").tap("河东").confirm().tap("完成创建").confirm();
  // The choice alone pays nothing yet: 15000 before the video, 20000 after it.
  EXPECT_EQ(玩家().获取玩家钱财(), 15000);
  EXPECT_THAT(player.watchVideo().toasts(), ElementsAre("您选择了颇有家资，钱+5000铢！"));
  EXPECT_EQ(player.title(), "开局须知");
  EXPECT_TRUE(player.back().back().sees("钱：20000铢"));
}

TEST_F(Ads, TheGiftPackPaysAndIsLogged) {
  player.tap("完成回合").back().tap("完成回合").tap("领取").confirm();
  EXPECT_THAT(player.watchVideo().toasts(), ElementsAre("领取完成，钱+5000铢！"));
  EXPECT_EQ(gifts(), 1);
  EXPECT_EQ(player.title(), "游戏主界面");
  EXPECT_THAT(player.log(), HasSubstr("系统通知：您领取了奖励礼包，钱+5000铢！"));
}

TEST_F(Ads, AutomaticRecoveryIsEarnedByAWholeVideoOnly) {
  // Leaves a tenth of a second before the end, then waits well past it to show that no late grant
  // follows.
  player.tap("个人").tap("自动恢复").tap("切换自动恢复").confirm().wait(4.9F);
  EXPECT_THAT(player.back().wait(10).toasts(), IsEmpty());
  EXPECT_EQ(player.value("自动恢复"), "关闭");

  EXPECT_THAT(player.tap("切换自动恢复").confirm().watchVideo().toasts(), ElementsAre("获取自动恢复健康值权限完成！"));
  EXPECT_EQ(player.value("自动恢复"), "开启");
  EXPECT_EQ(player.tap("切换自动恢复").toast(), "关闭完成！");
}

TEST_F(Ads, AnUnknownRewardGrantsNothing) {
  for (const int32_t number : {0, 15}) {
    RewardManager::Instance->SetID(number);
    EXPECT_THAT(player.watchVideo().toasts(), IsEmpty());
  }
}

// Pressing back at zero must not turn a whole video into a skipped one: closing_ is already set,
// so the second close() is ignored and the grant still comes.
TEST_F(Ads, AVideoCoversTheGameFromTheRequestUntilTheGrant) {
  RewardManager::Instance->SetID(奖励序号::奖励礼包);
  int frames = 0;
  for (; player.title() == "激励视频"; ++frames) {
    ASSERT_EQ(gifts(), 0);
    // Skipping comes too late once the countdown is over.
    if (player.sees("\n0秒")) phone.stage().back();
    phone.frame(1);
  }
  // With frames of one second, the five-second count covers the game for six, and the gift arrives
  // in the same frame that uncovers it.
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(gifts(), 1);

  player.wait(10);
  EXPECT_EQ(gifts(), 1);
  EXPECT_FALSE(phone.game->engine().frame(1)) << "Frames must rest again";
}

TEST_F(Ads, TheMediationHasAnotherVideoAfterEachOne) {
  // With the second source failing, each gift can only have come from the mediation. Every round
  // also skips a video first, so a skip must lead to a new load too.
  standIns.videoAds.showsFail = true;
  for (int round = 1; round <= 3; ++round) {
    askForGift().skipVideo().wait(Player::kFrame);
    askForGift().watchVideo();
    EXPECT_EQ(gifts(), round);
  }
}

// The first two videos are watched and each brings another. The third is skipped and nothing is
// loaded after it, so the fourth request ends with NotLoaded.
TEST_F(Ads, TheFallbackPlaysWhenNothingIsReadyAndReloadsOnlyAfterAWholeVideo) {
  standIns.mediation.hasAds = false;
  askForGift().watchVideo();
  askForGift().watchVideo();
  askForGift().skipVideo().wait(1);
  EXPECT_EQ(askForGift().title(), "游戏主界面");
  EXPECT_THAT(phone.host.debugLines.back(), StartsWith("Error showing Ad Unit Rewarded_Android: NotLoaded - "));
  EXPECT_EQ(gifts(), 2);
}

TEST_F(Ads, AFailedVideoGrantsAndSaysNothing) {
  standIns.mediation.showsFail = true;
  standIns.videoAds.showsFail = true;
  // The mediation's failed show spends its video, so the second request finds it not ready and
  // goes to the other source, whose failure is the Playback logged last.
  for (const char* source : {"mediation", "fallback"}) {
    EXPECT_THAT(askForGift().toasts(), IsEmpty()) << source;
    EXPECT_EQ(player.title(), "游戏主界面") << source;
  }
  player.wait(10);
  EXPECT_EQ(gifts(), 0);
  EXPECT_THAT(phone.host.debugLines.back(), HasSubstr("Playback"));
}

TEST_F(Ads, AnInterstitialClosesAfterFiveSecondsAndAnotherIsReady) {
  // The leave button stays hidden until the count ends, so back is refused at 4.9 seconds and
  // works at 5.
  leaveGame().wait(4.9F);
  EXPECT_FALSE(phone.stage().back());
  EXPECT_EQ(player.wait(0.1F).back().title(), "开始界面");

  player.createCharacter();
  EXPECT_EQ(leaveGame().closeInterstitial().title(), "开始界面");
}

TEST_F(AdsAtLaunch, FailedLoadsAreOnlyLoggedAndAMissedInterstitialLoadsTheNext) {
  services::LocalServices& standIns = phone.game->services();
  standIns.mediation.hasAds = false;
  standIns.videoAds.loadsFail = true;
  player.createCharacter();
  EXPECT_FALSE(standIns.mediation.banner.isShown());
  EXPECT_THAT(phone.host.debugLines, testing::Contains(StartsWith("Error loading Ad Unit Rewarded_Android: ")));

  // The first exit finds no interstitial and goes straight to the start screen, but it asks for a
  // load, which now succeeds; the second exit shows the ad.
  standIns.mediation.hasAds = true;
  EXPECT_EQ(player.tap("设置").tap("S/L").confirm().title(), "开始界面");
  EXPECT_EQ(player.createCharacter().tap("设置").tap("S/L").confirm().title(), "过场广告");
}

TEST_F(AdsAtLaunch, AHiddenBannerCanComeBackButAClosedOneStaysAwayUntilTheNextLaunch) {
  const auto bannerIsShown = [&] { return phone.game->services().mediation.banner.isShown(); };
  player.wait(1);
  // Hiding keeps the banner loaded, so showing it again needs no new load.
  bannerScenes::Instance->hideBannerAd();
  EXPECT_FALSE(bannerIsShown());
  bannerScenes::Instance->reshowBannerAd();

  // Goes into a game and back to the start screen, since neither change of scene may bring a
  // closed banner back.
  player.tap("关闭横幅广告").createCharacter().tap("设置").tap("S/L").confirm().closeInterstitial().wait(1);
  EXPECT_FALSE(bannerIsShown());
  bannerScenes::Instance->reshowBannerAd();
  EXPECT_FALSE(bannerIsShown());

  phone.relaunch();
  player.wait(1);
  EXPECT_TRUE(bannerIsShown());
}

TEST_F(AdsAtLaunch, ConsentIsAskedOnlyInTheEuAndOnlyWhileUnknown) {
  using Mediation = services::AdMediation;
  EXPECT_EQ(player.wait(1).title(), "开始界面");

  phone.relaunch();
  // Set before the first frame, because locateUser() reads the location only when its delayed
  // answer runs.
  phone.game->services().mediation.location = Mediation::Location::InsideEu;
  EXPECT_EQ(player.wait(1).title(), "广告授权");
  EXPECT_EQ(player.back().title(), "开始界面");
  EXPECT_EQ(Mediation::Instance->consent(), Mediation::Consent::Refused);

  phone.relaunch();
  phone.game->services().mediation.location = Mediation::Location::InsideEu;
  // Answered before the location is known, so the dialog has no reason to open.
  phone.game->services().mediation.answerConsent(Mediation::Consent::Given);
  EXPECT_EQ(player.wait(1).title(), "开始界面");
}

}  // namespace
