/*
 * Drives the death screen through the simulated phone and player. A test first sets the cause of
 * death, then die() saves to slot 1, relaunches and loads, so the screen is rebuilt from storage
 * rather than left over from a turn. From there the tests try revival, the life review, deletion
 * and succession, and reload() checks what was really written. Stalled or failing storage is
 * switched on after that setup, because die() itself needs a working slot.
 */
#include "Scripts/Managers/OverManager.h"
#include "Tests/Family/Deathbed.h"

namespace {

class DeathScreen : public Deathbed {
 protected:
  bool hasSlot(int slot) const { return phone.storage.files.contains(formatted("Config/save_{}", slot)); }
};

TEST_F(DeathScreen, ADeadPlayersSaveReopensItAndBackDoesNotCloseIt) {
  玩家().设置玩家健康值(0);
  EXPECT_TRUE(die().sees("元封六年，前105年1月上旬，张青因健康值不足于河东逝世，终年18岁！"));
  EXPECT_FALSE(phone.stage().back());
  EXPECT_EQ(reload().title(), "逝世");
}

TEST_F(DeathScreen, OldAgeIsNamedBeforeHealthAndIsBeyondRevival) {
  玩家().设置玩家健康值(0);
  // Health and life are both 0 here, so the text shows which cause takes precedence.
  member(kHead).生命值 = 0;
  EXPECT_TRUE(die().sees("因寿命达到上限于"));
  EXPECT_EQ(player.tap("复活").confirm().toast(), "寿命达到上限！");
  EXPECT_EQ(player.title(), "逝世");
}

TEST_F(DeathScreen, AFallenFactionLeavesNeitherRevivalNorSuccession) {
  势力().设置势力状态(玩家().获取玩家势力序号(), false);
  EXPECT_TRUE(die().sees("因势力灭亡于"));
  // The refusal comes on the tap itself, whereas a spent life is refused after the confirmation.
  EXPECT_EQ(player.tap("复活").toast(), "势力已经灭亡，不可复活！");
  EXPECT_EQ(player.tap("选择继承人").toast(), "势力已经灭亡，不可继承！");
  EXPECT_EQ(player.title(), "逝世");
}

TEST_F(DeathScreen, OnlyAWholeVideoRevivesAndItRestoresHealthButNotLife) {
  玩家().设置玩家健康值(0);
  // A life of 7 differs from both 0 and a refilled value, so it shows that revival leaves life
  // alone.
  member(kHead).生命值 = 7;
  EXPECT_EQ(die().tap("复活").confirm().skipVideo().title(), "逝世");
  EXPECT_EQ(player.tap("复活").confirm().watchVideo().toast(), "复活完成！");
  EXPECT_TRUE(player.sees("正在存档"));
  EXPECT_TRUE(reload().sees("健康值：100"));
  EXPECT_EQ(玩家().获取玩家生命值(), 7);
}

TEST_F(DeathScreen, ARevivalDuringTheBarOfTheLastTurnsSaveIsWritten) {
  玩家().设置玩家健康值(0);
  玩家().设置自动存档序号(自动存档序号::每旬);
  // Slow storage keeps the bar running past both ads.
  phone.storage.stalled = true;
  player.endTurns().closeInterstitial().tap("复活").confirm();
  EXPECT_THAT(player.watchVideo().toasts(), ElementsAre("复活完成！", "已在存档中，请勿退出游戏！"));
  phone.storage.stalled = false;
  player.wait(1);
  EXPECT_TRUE(reload().sees("健康值：100"));
}

TEST_F(DeathScreen, TheLifeIsReviewedOldestFirstBehindAnInterstitial) {
  EXPECT_EQ(die().tap("回顾人生").toast(), "您没有可回顾的内容！");

  玩家().新增玩家日志("您入仕了！");
  // Moves the date and age between the two entries: each must keep those of its own writing, 前105年
  // at 18 and 1年 at 70.
  日期().设置日期年(1);
  日期().设置日期旬(3);
  member(kHead).年龄 = 70;
  玩家().新增玩家日志("您卸任了！");
  player.tap("回顾人生").confirm().closeInterstitial();
  EXPECT_TRUE(player.sees("前105年1月 上旬 18岁 \n您入仕了！\n1年1月 下旬 70岁 \n您卸任了！\n"));
  EXPECT_EQ(player.back().title(), "逝世");
}

TEST_F(DeathScreen, EndingDeletesThisSlotAloneAndIsReportedOnlyOnceItIsGone) {
  // A second slot must exist, or deleting too much would go unnoticed.
  player.saveTo(2);
  die().tap("结束并删档");
  phone.storage.stalled = true;
  EXPECT_THAT(player.confirm().wait(5).toasts(), IsEmpty());

  // Nothing can be done meanwhile, and a reward that comes late is dropped.
  EXPECT_EQ(player.title(), "正在删档");
  EXPECT_FALSE(phone.stage().back());
  OverManager::Instance->复活完成();

  phone.storage.stalled = false;
  EXPECT_THAT(player.wait(30).toasts(), ElementsAre("删档完成！"));
  EXPECT_EQ(player.title(), "开始界面");
  // With the slot gone, a reward that still saved would bring slot 1 back.
  OverManager::Instance->复活完成();
  player.wait(1);
  EXPECT_FALSE(hasSlot(1));
  EXPECT_TRUE(hasSlot(2));
}

TEST_F(DeathScreen, AFailedDeletionCanBeTriedAgain) {
  die();
  phone.storage.fails = [] { return true; };
  EXPECT_EQ(player.tap("结束并删档").confirm().toast(), "删档失败，请重试！");
  EXPECT_TRUE(hasSlot(1));

  phone.storage.fails = [] { return false; };
  EXPECT_EQ(player.tap("结束并删档").confirm().toast(), "删档完成！");
}

TEST_F(DeathScreen, SilentStorageFreesTheScreenAndItsLateAnswerDoesNotEndTheHeirsGame) {
  addChild(marry(kHead), 性别序号::男, "伯");
  die();
  phone.storage.stalled = true;
  // The wait outlasts the screen's patience with storage that neither succeeds nor fails.
  EXPECT_EQ(player.tap("结束并删档").confirm().wait(21).toast(), "删档失败，请重试！");
  succeed();

  phone.storage.stalled = false;
  EXPECT_TRUE(player.wait(1).sees("姓名：张伯"));
  // Slot 1 must hold the heir's game although its deletion was still pending when he took over.
  EXPECT_TRUE(reload().sees("姓名：张伯"));
}

}  // namespace
