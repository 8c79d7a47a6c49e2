/*
 * Opens the settings panel of a running game and checks volumes, automatic saves, gift codes,
 * group links and leaving. The volumes and the used codes belong to one game, so a new game starts
 * without them. The fake ports show what was heard, written or opened.
 */
#include "Tests/Support/GameFixture.h"

namespace {

using Settings = InGame;

TEST_F(Settings, VolumesAreHeardAtOnceAndComeBackWithTheirSave) {
  // 0.999 is shown as 99%, cut off rather than rounded up, while the exact value is kept.
  player.tap("设置").slide("音乐", 0.999F).slide("音效", 0.5F);
  EXPECT_TRUE(player.sees("99%"));
  EXPECT_EQ(phone.effects.volume, 0.5F);
  player.back().saveTo(1).leaveGame().createCharacter();
  EXPECT_EQ(phone.effects.volume, 1);
  player.leaveGame().load(1);
  EXPECT_EQ(phone.effects.volume, 0.5F);
  EXPECT_EQ(phone.music.volume, 0.999F);
}

TEST_F(Settings, EachAutomaticSaveComesOnItsOwnDates) {
  // The three turns below enter a new year, then a new 旬, then a new month. 每年 saves on the first,
  // 每月 on the first and third, 每旬 on all three.
  const std::pair<const char*, int> cases[] = {{"不自动存档", 0}, {"每年", 1}, {"每月", 2}, {"每旬", 3}};
  int saves = 0;
  player.saveTo(1);
  for (const auto& [mode, expected] : cases) {
    saves = 0;
    // Storage asks this once for each change, so it counts the writes without failing any.
    phone.storage.fails = [&] {
      ++saves;
      return false;
    };
    player.wait(5).tap("设置").choose(mode).back();
    endTurnInto(-104, 1, 1).endTurns();
    endTurnInto(-104, 2, 1);
    EXPECT_EQ(saves, expected) << mode;
  }
}

TEST_F(Settings, AGiftCodePaysOnceInEachGame) {
  const std::string code(phone.settings.礼包码[1]);
  EXPECT_EQ(player.tap("设置").tap("礼包兑换").tap("激活").toast(), "请输入礼包码！");
  EXPECT_EQ(player.type(code + " ").tap("激活").toast(), "礼包码错误！");
  EXPECT_EQ(player.type(code).tap("激活").toast(), "兑换成功！钱+1000铢");
  EXPECT_EQ(player.tap("激活").toast(), "礼包码2已经激活过了！");
  EXPECT_TRUE(player.type(phone.settings.礼包码[2]).tap("激活").back().back().sees("钱：17000铢"));

  player.leaveGame().createCharacter().tap("设置").tap("礼包兑换");
  EXPECT_EQ(player.type(code).tap("激活").toast(), "兑换成功！钱+1000铢");
}

TEST_F(Settings, OnlyAWebLinkToAGroupOpens) {
  phone.settings.官方群链接 = {"https://example.org/1", "javascript:alert(1)", ""};
  phone.relaunch();
  EXPECT_EQ(player.createCharacter().tap("设置").tap("加入官方群").tap("加群").toast(), "请选择欲加入的官方群！");
  EXPECT_EQ(player.choose("官方二群").tap("加群").toast(), "暂未开放！");
  EXPECT_EQ(player.choose("官方三群").tap("加群").toast(), "暂未开放！");
  player.choose("官方一群").tap("加群");
  EXPECT_THAT(phone.host.openedLinks, ElementsAre("https://example.org/1"));
}

TEST_F(Settings, LeavingSavesNothingAndLeavesNothingOpen) {
  EXPECT_EQ(player.tap("设置").tap("开局须知").title(), "开局须知");
  player.back().back().leaveGame();
  EXPECT_THAT(phone.stage().openWindows(), SizeIs(1));
  EXPECT_EQ(player.title(), "开始界面");
  EXPECT_THAT(phone.storage.files, IsEmpty());
}

}  // namespace
