/*
 * Drives the panel for a new game through its on-screen texts and checks what it refuses, offers
 * and finally creates. The entries are checked in a fixed order, so the first test fills them in
 * one after another and expects the toast for the next. The last test goes on to the main screen
 * and reads the stores as well.
 */
#include <numeric>

#include "Tests/Support/GameFixture.h"

namespace {

class Creation : public AtStart {
 protected:
  std::string finish() { return player.tap("完成创建").toast(); }
};

TEST_F(Creation, NamesTheFirstEntryThatIsMissing) {
  // Taking a point from 军事 leaves one unspent, which is reported only at the end, once the other
  // checks pass.
  player.tap("新的游戏").tap("减少军事");
  EXPECT_EQ(player.tap("旗号同步姓氏").toast(), "姓氏为空，无法同步！");
  EXPECT_EQ(finish(), "请输入姓氏！");
  player.type("姓氏", "傻");
  EXPECT_EQ(finish(), "请输入名称！");
  player.type("名称", "逼");
  EXPECT_EQ(finish(), "请输入旗号！");
  player.type("旗号", "汉");
  EXPECT_EQ(finish(), "包含敏感词！") << "A word that spans both names";
  player.type("名称", "青").type("旗号", "傻逼");
  EXPECT_EQ(finish(), "包含敏感词！");
  player.tap("旗号同步姓氏");
  EXPECT_EQ(finish(), "请选择擅长！");
  player.choose("擅长勇猛");
  EXPECT_EQ(finish(), "请选择家境！");
  // Cancelling the picker drops the place tapped in it, so the entry still counts as missing.
  player.choose("颇有家资").tap("选择本籍").tap("真定").cancel().back();
  EXPECT_EQ(finish(), "请选择本籍！");
  EXPECT_TRUE(player.tap("选择本籍").tap("真定").confirm().sees("本籍:真定"));
  EXPECT_EQ(finish(), "待分配点数未全部分配！");
  EXPECT_TRUE(player.tap("增加学识").tap("完成创建").sees("开局吗？（选择家境：颇有家资需观看广告！）"));

  player.cancel().back().tap("新的游戏");
  EXPECT_TRUE(player.sees("未选择"));
  EXPECT_EQ(finish(), "请输入姓氏！") << "The panel opens empty";
}

TEST_F(Creation, PointsMoveOneAtATimeBetweenNoneAndFifty) {
  // Every point goes to valour; the shuffle swaps each place with one at or after it, here the first with the last.
  for (int point = 0; point < 70; ++point) phone.random.next({5});
  phone.random.next({5, 1, 2, 3, 4, 5});
  EXPECT_TRUE(player.tap("新的游戏").sees("军事:75"));
  // With 军事 at 75 and no point free, the lack of points is reported before the limit.
  EXPECT_EQ(player.tap("增加军事").toast(), "待分配点数不足！");

  // 内政 falls from 5 to 0 and frees five points. 军事 still refuses them, while 外交 takes one and
  // leaves four.
  for (int i = 0; i < 5; ++i) player.tap("减少内政");
  EXPECT_EQ(player.tap("减少内政").toast(), "内政点数不足！");
  EXPECT_EQ(player.tap("增加军事").toast(), "军事点数达到上限！");
  EXPECT_TRUE(player.tap("增加外交").sees("外交:6"));
  EXPECT_TRUE(player.sees("待分配点数:4"));
}

TEST_F(Creation, TheNativePlacesAreTheRealmsHundred) {
  const auto rows = player.tap("新的游戏").tap("选择本籍").rows();
  EXPECT_THAT(rows, SizeIs(100));
  EXPECT_EQ(rows.front(), "京兆尹|郡");
  EXPECT_THAT(rows, testing::Contains(testing::EndsWith("|国")).Times(9));
}

TEST_F(Creation, ANewGameOpensWithItsNoticeOverTheSavePanel) {
  player.tap("新的游戏")
      .type("姓氏", "司马")
      .type("名称", "迁")
      .type("旗号", "史")
      .choose("平平常常")
      .choose("擅长学识");
  player.tap("选择本籍").tap("左冯翊").confirm().tap("完成创建").confirm();
  EXPECT_EQ(player.title(), "开局须知");
  EXPECT_EQ(player.tap("关闭").title(), "存档");

  player.back();
  for (const char* text : {"姓名：司马迁", "史\n", "身份：百姓", "年龄：18岁", "势力：汉", "钱：15000铢", "食粮：500斤",
                           "健康值：100", "位置：左冯翊", "家族等级：白身小族", "在世成员：3人", "传承：1年",
                           "元封六年  前105年1月上旬 冬", "《Quorvane2》版本号:1.0.0(测试版)", "祝您游戏愉快！"}) {
    EXPECT_THAT(player.screen(), HasSubstr(text));
  }
  const 属性点数组 points = 家族().获取家族成员属性点数(玩家().获取玩家角色序号());
  // Just the sum is checked, since this test does not script how the draws spread the points.
  EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 105);
  EXPECT_EQ(玩家().获取自动存档序号(), 自动存档序号::每年);
}

}  // namespace
