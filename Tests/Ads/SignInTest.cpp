/*
 * Checks the gate that keeps the player out of the game until he has signed in and passed the age
 * check. The tests tap through the sign-in and age screens, or send codes straight from the local
 * account service with report(). Most end by looking at the gate, the toast and the account that
 * is left. The last one walks at random through taps, codes, failures and relaunches, and checks
 * after each step that the gate is up or the adult is signed in.
 */
#include <random>

#include "Scripts/Managers/GameUIManager.h"
#include "Services/Local/LocalServices.h"
#include "Tests/Support/GameFixture.h"

namespace {

using services::LocalAccounts;
using testing::Contains;
using testing::StartsWith;

using SignInOff = AtStart;

class SignIn : public AtStart {
 protected:
  SignIn() {
    // Set before the relaunch, so that the game under test starts with sign-in switched on.
    phone.settings.TapTap登录状态 = true;
    relaunch();
  }

  // Looked up at each call, so that it belongs to the running game even after a relaunch.
  LocalAccounts& accounts() { return phone.game->services().accounts; }
  Player& settle() { return player.wait(0.25F); }
  Player& relaunch() {
    phone.relaunch();
    return settle();
  }
  /// From the login panel to the question of age.
  Player& signIn() { return player.tap("登录").type("阿青").tap("登录").wait(0.25F); }
  // Searches all open windows, not just the top one, because the sign-in or age screen may lie
  // over the gate.
  bool isGated() {
    return std::ranges::any_of(phone.stage().openWindows(), [](auto* open) { return open->label() == "防沉迷保护"; });
  }
};

TEST_F(SignInOff, TheStartScreenIsFreeAndHasNoAccountButton) {
  phone.storage.files[LocalAccounts::kFile] = "阿青";
  phone.relaunch();
  EXPECT_EQ(player.wait(1).title(), "开始界面");
  EXPECT_FALSE(player.sees("账号"));
  // initialize() would have taken the name from the file, so an empty account shows that the
  // service was not started.
  EXPECT_FALSE(phone.game->services().accounts.account());
}

TEST_F(SignIn, AnAdultPassesAndIsRememberedButCheckedAtEachLaunch) {
  // The first tap opens the form and the second submits it empty.
  EXPECT_TRUE(player.tap("登录").tap("登录").sees("请输入昵称！"));
  EXPECT_EQ(player.back().toast(), "请重新登录！");
  EXPECT_EQ(signIn().tap("我已成年").toast(), "登录完成！");
  EXPECT_EQ(player.title(), "开始界面");

  phone.relaunch();
  EXPECT_TRUE(isGated()) << "Even before the first frame";
  EXPECT_EQ(settle().title(), "确认年龄");
  player.tap("我已成年").tap("我的账号");
  EXPECT_TRUE(settle().sees("用户名称：阿青\n用户渠道：TapTap"));
  EXPECT_EQ(player.back().title(), "开始界面");
}

TEST_F(SignIn, SigningOutBringsTheGateBackForGood) {
  EXPECT_EQ(signIn().tap("我已成年").tap("我的账号").tap("登出").toast(), "登出完成！");
  EXPECT_TRUE(player.back().sees("登录后方可进入游戏"));
  // A pass that arrives after signing out must not open the gate, as there is no account for it.
  accounts().report(500);
  EXPECT_TRUE(player.tap("账号登录").sees("您尚未登录"));
  // Signing out also removed the stored name, so the next launch finds nobody.
  EXPECT_TRUE(relaunch().sees("您尚未登录"));
}

TEST_F(SignIn, AMinorIsRefusedAndSoIsWhoeverClosesTheQuestion) {
  EXPECT_TRUE(signIn().tap("我未成年").sees("系统提示\n您是未成年人，无法进入游戏！"));
  EXPECT_TRUE(player.back().sees("您尚未登录"));
  EXPECT_EQ(signIn().back().toast(), "您关闭了界面，请重新登录！");
  EXPECT_FALSE(accounts().account());
}

TEST_F(SignIn, ARefusingCodeSignsOutEvenAfterThePass) {
  for (const auto& [code, toast] :
       {std::pair{1000, "请重新登录！"}, {1001, "您关闭了界面，请重新登录！"}, {1200, "请重新登录！"}}) {
    signIn().tap("我已成年").tap("我的账号");
    accounts().report(code);
    EXPECT_EQ(settle().toast(), toast);
    EXPECT_TRUE(isGated() && player.sees("您尚未登录") && !accounts().account()) << code;
  }
}

TEST_F(SignIn, AnUnknownCodeIsOnlyLoggedAndLocksNobodyOut) {
  signIn();
  // 1030 is none of the listed codes. It closes the age screen without passing or refusing, so the
  // gate stays and the player needs the account button to sign out and try again.
  accounts().answerAge(1030);
  EXPECT_THAT(settle().toasts(), IsEmpty());
  EXPECT_EQ(phone.host.debugLines.back(), "其他可选回调");
  EXPECT_TRUE(player.back().sees("登录后方可进入游戏"));
  player.tap("账号登录").tap("登出");
  EXPECT_EQ(signIn().tap("我已成年").title(), "开始界面");
}

TEST_F(SignIn, AFailingServiceCountsAsNobodySignedIn) {
  accounts().signInsFail = true;
  EXPECT_EQ(player.tap("登录").type("阿青").tap("登录").toast(), "请重新登录！");

  phone.storage.files[LocalAccounts::kFile] = "阿青";
  phone.relaunch();
  // The lookup answers on a later frame, so setting this after the relaunch is still in time.
  accounts().lookupsFail = true;
  EXPECT_TRUE(settle().sees("您尚未登录"));
  EXPECT_THAT(phone.host.debugLines, Contains("本地无有效用户信息"));

  // Now the sign-in itself goes through and the lookup after it fails; the account must not be
  // left behind.
  EXPECT_TRUE(signIn().sees("您尚未登录"));
  EXPECT_THAT(phone.host.debugLines, Contains(StartsWith("获取用户信息出现异常：")));
  EXPECT_FALSE(accounts().account());
}

TEST_F(SignIn, ANameIsShownAsItIs) {
  // Holds colour tags and a pair of format braces, which must appear as typed rather than take
  // effect.
  phone.storage.files[LocalAccounts::kFile] = "</color>{}<lt><color=black>";
  relaunch().tap("我已成年").tap("我的账号");
  EXPECT_TRUE(settle().sees("用户名称：</color>{}<lt><color=black>\n"));
}

// An adult and a minor share the phone, and tap faster than the frames come. The service sends any code at any time,
// but never passes the minor's own check.
TEST_F(SignIn, NoOrderOfTapsAndCodesLetsAMinorOrNobodyIn) {
  // Three of the nine are passes, so that the gate is tested against stray ones often.
  constexpr std::array kCodes{500, 500, 500, 1000, 1001, 1100, 1200, 9002, 1030};
  // A fixed seed repeats the same walk on each run, so a failing step can be reached again.
  std::mt19937 random(1);
  const auto oneIn = [&](unsigned count) { return random() % count == 0; };
  const auto isAdult = [&] { return accounts().account() && accounts().account()->name == "成人"; };
  const auto tapAnything = [&] {
    engine::Window& top = *phone.stage().topWindow();
    phone.stage().edit(phone.stage().idOf(accounts().nameField), oneIn(2) ? "成人" : "孩子");
    auto buttons = shownWidgets(top, engine::Kind::Button);
    // Only the account button is tapped here, which keeps the walk from starting a game.
    if (top.label() == "开始界面")
      buttons = shownWidgets(GameUIManager::Instance->开始界面_登录按钮显示, engine::Kind::Button);
    // Relies on the adult's button being the last one on the age screen.
    if (&top == &accounts().ageScreen && !isAdult()) buttons.pop_back();  // 我已成年
    return phone.stage().tap(phone.stage().idOf(*buttons[random() % buttons.size()]));
  };

  int passes = 0;
  for (int step = 0; step < 40'000; ++step) {
    const bool wasGated = isGated();
    if (oneIn(1000)) {
      phone.relaunch();
    } else if (oneIn(20)) {
      const int32_t code = kCodes[random() % kCodes.size()];
      // Holds back a pass only while the age screen is up for someone other than the adult, as
      // that would be his own check passing. With the screen closed, a stray pass is sent even if
      // a minor or nobody is signed in.
      if (code != 500 || isAdult() || !accounts().ageScreen.isShown()) accounts().report(code);
    } else if (oneIn(3)) {
      accounts().lookupsFail = oneIn(20);
      accounts().signInsFail = oneIn(20);
      phone.frame(1);
    } else {
      ASSERT_TRUE(tapAnything());
    }
    ASSERT_TRUE(isGated() || isAdult()) << "At step " << step;
    // Counts the steps that open the gate. Without enough of them the check above would hold
    // simply because the gate never opened.
    passes += wasGated && !isGated();
  }
  EXPECT_GT(passes, 50);
}

}  // namespace
