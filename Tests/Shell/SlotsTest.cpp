/*
 * Checks how games are written to numbered slots, by hand and at the end of a turn, and read back.
 * The fixture turns on saving every turn; storage can then be made to fail, stall or report a
 * conflict. A slot keeps its old file until a new one is written, and the player is told that it
 * is saved only after storage has confirmed it. A new game starts without a slot and must not take
 * over the last one.
 */
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/SaveManager.h"
#include "Tests/Support/GameFixture.h"

namespace {

constexpr const char* kSaved = "系统通知：存档已保存完成！";

/// A game that saves itself every turn, past the gifts of its first two.
class Slots : public InGame {
 protected:
  Slots() {
    player.endTurns(2);
    玩家().设置自动存档序号(自动存档序号::每旬);
  }

  // Indexing adds an empty file if the slot has none, so call this only for a slot that was
  // written.
  std::string& file(int slot) { return phone.storage.files[engine::formatted("Config/save_{}", slot)]; }
  // Reads the money from the stored file, not the running game, and throws if the file can't be
  // decoded.
  int64_t moneyIn(int slot) { return 解码存档(file(slot)).value().玩家数据.front().钱; }
  void breakStorage() {
    phone.storage.fails = [] { return true; };
  }
};

TEST_F(Slots, ASavedGameComesBackAfterARestart) {
  const std::string before = player.tap("完成回合").saveTo(3).screen();
  // The text is cut where the log begins, because the log is not saved and comes back as its
  // default.
  const std::string figures = before.substr(0, before.find("——"));
  phone.relaunch();
  player.tap("读取存档");
  EXPECT_TRUE(player.sees("存档位2\n无存档"));
  EXPECT_TRUE(player.sees("存档位3\n姓名:张青   年龄:18岁\n2025年02月03日 09:05:07"));
  EXPECT_EQ(player.tap("读取存档位3").toast(), "存档读取成功！");
  EXPECT_THAT(player.screen(), testing::StartsWith(figures));
  EXPECT_EQ(player.log(), GameUIManager::主界面日志默认内容);
}

TEST_F(Slots, TheBarHoldsTurnsAndSettingsForFourSeconds) {
  player.saveTo(1).tap("完成回合");
  EXPECT_EQ(player.tap("完成回合").toast(), "请等待存档完成！");
  EXPECT_EQ(player.tap("设置").toast(), "请等待存档完成！");
  EXPECT_TRUE(player.wait(3.75F).sees("正在存档"));
  EXPECT_THAT(player.log(), Not(HasSubstr(kSaved)));
  EXPECT_FALSE(player.wait(0.5F).sees("正在存档"));
  EXPECT_THAT(player.log(), HasSubstr(kSaved));
  // The fixture stops at 1月下旬, so one turn gives 2月上旬: the refused tap did not end another.
  EXPECT_TRUE(player.sees("2月上旬"));
}

TEST_F(Slots, ASaveAskedForWhileTheBarRunsIsStillWritten) {
  player.saveTo(1).tap("完成回合");
  玩家().设置玩家钱财(77);
  // The toast only reports the running save; the request is still kept, so the file gets the 77.
  CunDangManager::Instance->启动存档逻辑();
  EXPECT_EQ(player.wait(Player::kFrame).toast(), "已在存档中，请勿退出游戏！");
  EXPECT_EQ(moneyIn(1), 77);
}

TEST_F(Slots, SavedIsSaidOnlyOnceStorageHasConfirmedIt) {
  player.saveTo(1);
  phone.storage.stalled = true;
  EXPECT_THAT(player.tap("完成回合").wait(10).log(), Not(HasSubstr(kSaved)));
  phone.storage.stalled = false;
  EXPECT_THAT(player.wait(0.1F).log(), HasSubstr(kSaved));

  phone.storage.stalled = true;
  EXPECT_EQ(player.tap("完成回合").wait(21).toast(), "存档失败，请重试！")
      << "Silent storage doesn't hold the game for ever";
  // Two turns ended in spite of the stall, so this third one reaches 2月下旬.
  EXPECT_TRUE(player.tap("完成回合").sees("2月下旬"));
}

TEST_F(Slots, AFailedWriteSaysSoKeepsTheOldFileAndLetsTheTurnFinish) {
  player.saveTo(1);
  const std::string old = file(1);
  breakStorage();
  EXPECT_EQ(player.tap("完成回合").toast(), "存档失败，请重试！");
  EXPECT_THAT(player.wait(5).log(), Not(HasSubstr(kSaved)));
  EXPECT_TRUE(player.sees("2月上旬"));
  EXPECT_EQ(file(1), old);

  EXPECT_EQ(player.saveTo(2).toast(), "存档失败，请重试！");
  EXPECT_EQ(player.title(), "存档");
  phone.storage.fails = [] { return false; };
  player.back().endTurns();
  EXPECT_NE(file(1), old) << "The slot that failed has not become the current one";
  EXPECT_THAT(phone.storage.files, SizeIs(1));
}

TEST_F(Slots, WhicheverWriteFailsOrIsCutOffTheSlotHoldsTheOldGameOrTheNew) {
  constexpr int kSaves = 5;
  player.saveTo(1);
  // Mishaps 0 to 4 fail one of the five saves; 5 to 9 stall it and then kill the game. Mishap 7,
  // say, strikes save 2, as 7 % 5 is 2.
  for (int mishap = 0; mishap < 2 * kSaves; ++mishap) {
    const bool killed = mishap >= kSaves;
    for (int save = 0; save < kSaves; ++save) {
      const bool struck = save == mishap % kSaves;
      const int64_t old = moneyIn(1);
      玩家().设置玩家钱财(old + 1);
      玩家().设置玩家健康值(100);
      农业().设置仓廪食粮(500);
      日期().设置日期月(5);
      // With the log emptied, only this save can make it end with the saved message.
      GameUIManager::Instance->重置日志内容();
      phone.storage.fails = [fails = struck && !killed] { return fails; };
      phone.storage.stalled = struck && killed;

      const bool byHand = save % 2 == 1;
      (byHand ? player.saveTo(1) : player.tap("完成回合")).wait(5);
      const bool said = byHand ? player.title() != "存档" : player.log().ends_with(kSaved);
      EXPECT_EQ(said, !struck) << mishap << ", " << save;

      // The game is killed before the stall is lifted; otherwise the held write could still go
      // through.
      phone.relaunch();
      phone.storage.stalled = false;
      player.load(1);
      EXPECT_EQ(玩家().获取玩家钱财(), said ? old + 1 : old) << mishap << ", " << save;
    }
  }
}

TEST_F(Slots, ANewGameNeverWritesIntoTheSlotOfTheGameBefore) {
  player.saveTo(1);
  const std::string old = file(1);
  player.leaveGame().load(2);
  EXPECT_EQ(player.toast(), "该档位没有存档！");
  player.back().createCharacter().tap("设置").choose("每旬").back();

  EXPECT_EQ(player.tap("完成回合").toast(), "尚未选择存档位，请先手动存档！");
  EXPECT_THAT(player.wait(5).log(), Not(HasSubstr(kSaved)));
  EXPECT_EQ(file(1), old);
  EXPECT_THAT(phone.storage.files, ElementsAre(testing::Key("Config/save_0"), testing::Key("Config/save_1")));

  EXPECT_TRUE(player.back().tap("存档").tap("保存存档位1").sees("存档位1已有存档，您确定要覆盖吗？"));
  player.cancel();
  EXPECT_EQ(file(1), old);
}

TEST_F(Slots, ALateAnswerDoesNotGiveTheNextGameASlot) {
  phone.storage.stalled = true;
  player.saveTo(1).back().leaveGame().createCharacter();
  // The answer for the first game is let through only once the second has begun.
  phone.storage.stalled = false;
  EXPECT_EQ(player.tap("设置").choose("每旬").back().tap("完成回合").toast(), "尚未选择存档位，请先手动存档！");
}

TEST_F(Slots, AGameSavedElsewhereIsOverwrittenOnlyByHand) {
  player.saveTo(1);
  phone.storage.writtenElsewhere.insert("Config/save_1");
  玩家().设置玩家钱财(77);
  EXPECT_EQ(player.tap("完成回合").toast(), "此存档位已在其他页面更新，请手动存档！");
  EXPECT_EQ(moneyIn(1), 15000);
  player.saveTo(1);
  EXPECT_EQ(moneyIn(1), 77);
}

TEST_F(Slots, ADamagedSlotChangesNothingUntilItIsRepaired) {
  player.saveTo(1).saveTo(2).leaveGame();
  // One byte short, the file no longer matches its checksum.
  file(1).pop_back();
  const auto files = phone.storage.files;
  const std::string stores = 编码存档(SaveManager::取自各库());
  EXPECT_EQ(player.load(1).toast(), "存档数据损坏，请修复！");
  EXPECT_TRUE(player.sees("存档位1\n存档数据损坏，请修复！"));
  EXPECT_EQ(phone.storage.files, files);
  EXPECT_EQ(编码存档(SaveManager::取自各库()), stores);

  EXPECT_EQ(player.tap("修复存档位1").confirm().toast(), "修复完成！");
  EXPECT_TRUE(player.sees("存档位1\n无存档"));
  breakStorage();
  EXPECT_EQ(player.tap("修复存档位2").confirm().toast(), "修复失败，请重试！");
  EXPECT_TRUE(player.sees("存档位2\n姓名:张青"));
}

}  // namespace
