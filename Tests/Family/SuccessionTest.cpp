/*
 * Checks what an heir takes over when the head dies: the family tree, the estate, rank, office and
 * throne. The tests set the old head's state, pass through the death screen and pick a son, then
 * read the stores, the log and the panels. In the tables of cases each row is a further generation
 * of the same game, so each sets anew whatever the previous succession changed.
 */
#include "Tests/Family/Deathbed.h"

namespace {

constexpr int32_t kSon = 性别序号::男;
constexpr int32_t kDaughter = 性别序号::女;

class Succession : public Deathbed {
 protected:
  // addChild takes the other parent from the spouse link, so the head needs a wife before he can
  // have children.
  Succession() { marry(kHead); }

  /// The head dies, and a son born for the purpose follows him.
  void passOn() {
    // The son is married at once because he is the next head, and a later passOn() needs a mother
    // for his own son.
    marry(addChild(玩家().获取玩家角色序号(), kSon, "嗣"));
    die();
    // Row 0 is this son as long as the test has given the head no other adult one.
    succeed().wait(5);
  }

  /// Each member's given name and relation, in the order they joined.
  static std::string family() {
    std::string all;
    for (const 家族成员属性& one : 家族().家族成员列表)
      all += formatted("{}:{} ", one.名称, JiaZuData::返回家族成员关系名称(one.关系序号));
    return all;
  }

  // Joined without separators, so comparing with one entry also shows that there is no second.
  static std::string lifeLog() {
    std::string all;
    for (const 日志属性& entry : 玩家().日志列表) all += entry.内容;
    return all;
  }
};

TEST_F(Succession, OnlyLivingSonsOfEighteenAreOffered) {
  addChild(kHead, kDaughter, "姊");
  addChild(kHead, kSon, "幼", 17);
  // He is married so that he can have a son: a grandson must not stand in for his dead father.
  const int32_t late = marry(addChild(kHead, kSon, "故"));
  member(late).状态 = false;
  addChild(late, kSon, "孙");
  EXPECT_TRUE(die().tap("选择继承人").sees("没有在世且年满18岁的儿子"));

  addChild(kHead, kSon, "伯", 30);
  addChild(kHead, kSon, "仲", 18);
  EXPECT_THAT(player.back().tap("选择继承人").rows(), ElementsAre("张伯|30岁|儿子|60", "张仲|18岁|儿子|60"));
  EXPECT_TRUE(player.tap("张仲").sees("您确定要选择张仲作为您的继承人吗？"));
  EXPECT_EQ(player.confirm().toast(), "继承完成！");
  EXPECT_TRUE(player.sees("姓名：张仲"));
}

TEST_F(Succession, TheHeirsLineMovesUpAndEveryOtherBranchLeaves) {
  member(1).名称 = "翁";
  member(2).名称 = "媪";
  // Every child marries and has a son and a daughter, down to the great-grandchildren.
  const auto branch = [](const auto& self, int32_t parent, int32_t sex, const std::string& name, int depth) -> void {
    // The lambda gets itself as an argument in order to recurse. Depth 2 adds 1 + 2 + 4
    // descendants, each with a spouse, so 14 members a branch.
    const int32_t id = marry(addChild(parent, sex, name));
    if (depth == 0) return;
    self(self, id, kSon, name + "子", depth - 1);
    self(self, id, kDaughter, name + "女", depth - 1);
  };
  branch(branch, kHead, kSon, "兄", 2);
  branch(branch, kHead, kSon, "嗣", 2);
  branch(branch, kHead, kDaughter, "妹", 2);
  die().tap("选择继承人").tap("张嗣").confirm();

  EXPECT_EQ(reload().title(), "游戏主界面");
  // 18 remain: the heir's own 14, his parents and his father's parents. The branches of 兄 and 妹
  // are gone, spouses included.
  EXPECT_EQ(family(),
            "翁:祖父 媪:祖母 青:父亲 青偶:母亲 嗣:本人 嗣偶:配偶 "
            "嗣子:儿子 嗣子偶:儿媳 嗣子子:孙子 嗣子子偶:孙媳 嗣子女:孙女 嗣子女偶:孙女婿 "
            "嗣女:女儿 嗣女偶:女婿 嗣女子:外孙 嗣女子偶:外孙媳 嗣女女:外孙女 嗣女女偶:外孙女婿 ");

  die();
  succeed();
  die();
  succeed();
  // Two successions on, 翁 and 媪 lie beyond the great-grandparents and drop out, as do the siblings
  // at each step.
  EXPECT_EQ(family(), "青:曾祖父 青偶:曾祖母 嗣:祖父 嗣偶:祖母 嗣子:父亲 嗣子偶:母亲 嗣子子:本人 嗣子子偶:配偶 ");
}

TEST_F(Succession, TheHeirKeepsTheEstateAndStartsHisOwnLife) {
  const int32_t heir = marry(addChild(kHead, kSon, "伯"));
  // A birth still awaited by the heir's wife is dropped when he takes over.
  家族().新增生育(heir, member(heir).配偶序号, kSon, 3);
  member(kHead).出生月份 = 7;
  玩家().新增玩家日志("您入仕了！");
  玩家().设置官职可否任职状态(false);
  学业().设置军事阶级(3);
  学业().设置内政研习进度(2);
  学业().设置可研习状态(false);
  die();
  EXPECT_TRUE(succeed().sees("钱：15000铢"));

  EXPECT_THAT(家族().家族待生育列表, IsEmpty());
  EXPECT_THAT(lifeLog(), IsEmpty());
  EXPECT_TRUE(玩家().获取官职可否任职状态());
  EXPECT_EQ(家族().获取家族世系姓名(1), "张青");
  // Aged 18 in 前105年, hence born in 前123年; the month is the one set above.
  EXPECT_EQ(家族().获取家族世系出生年月(1), "前123年7月");
  EXPECT_EQ(家族().获取家族世系逝世年月(1), "前105年1月");
  EXPECT_THAT(势力().皇帝世系列表, IsEmpty());
  // Grades and progress start again, but the quarter's practice stays used.
  EXPECT_TRUE(player.tap("学业").sees("当前不可进行研习\n【军事】一阶"));
  EXPECT_TRUE(player.sees("【内政】一阶\n未研习"));
}

TEST_F(Succession, RankPassesThreeGradesLowerUnlessItIsTheHighest) {
  const struct {
    int32_t rank, inherited, merit;
    std::string line, entry;
  } cases[] = {
      {0, 0, 0, "", ""},
      {3, 0, 0, "爵位通知：爵位继承前不足三级，未能继承！", ""},
      {4, 1, 50, "爵位通知：爵位已降三级继承！", "爵位降三级继承了！"},
      {19, 16, 6000, "爵位通知：爵位已降三级继承！", "爵位降三级继承了！"},
      {20, 20, 12345, "爵位通知：您继承了爵位！", "您继承了爵位！"},
  };
  for (const auto& [rank, inherited, merit, line, entry] : cases) {
    SCOPED_TRACE(rank);
    玩家().设置玩家爵位序号(rank);
    玩家().设置玩家功勋值(12345);
    passOn();
    EXPECT_EQ(玩家().获取玩家爵位序号(), inherited);
    EXPECT_EQ(玩家().获取玩家功勋值(), merit);
    // Without an expected line, the test looks for the notice's prefix and requires it to be
    // absent.
    EXPECT_EQ(player.sees(line.empty() ? "爵位通知" : line), !line.empty());
    EXPECT_EQ(lifeLog(), entry);
  }
}

TEST_F(Succession, TheOfficeHeldOrElseTheHighestEverHeldPassesThreeGradesLower) {
  const struct {
    int32_t office, highest, inherited, points;
    std::string line;
  } cases[] = {
      {4, 9, 1, 0, "官职通知：官职已降三级继承！"},
      {12, 12, 9, 11000, "官职通知：官职已降三级继承！"},
      {3, 9, 0, 0, "官职通知：官职继承前不足三级，未能继承！"},
      {0, 6, 3, 500, "官职通知：官职已降三级继承！"},
      {0, 3, 0, 0, ""},
  };
  for (const auto& [office, highest, inherited, points, line] : cases) {
    SCOPED_TRACE(formatted("office {}, highest {}", office, highest));
    玩家().设置玩家官职序号(office);
    玩家().设置玩家本代最高官职序号(highest);
    玩家().设置玩家政绩值(office * 2000);
    玩家().设置官职待处理事务(office);
    // Starting as 百姓 shows that inheriting an office is what makes the heir 官员.
    玩家().设置玩家身份序号(身份序号::百姓);
    passOn();
    EXPECT_EQ(玩家().获取玩家官职序号(), inherited);
    EXPECT_EQ(玩家().获取玩家本代最高官职序号(), inherited);
    EXPECT_EQ(玩家().获取玩家政绩值(), points);
    EXPECT_EQ(玩家().获取官职待处理事务(), 0);
    EXPECT_TRUE(player.sees(inherited != 0 ? "身份：官员" : "身份：百姓"));
    EXPECT_EQ(player.sees(line.empty() ? "官职通知" : line), !line.empty());
    EXPECT_EQ(lifeLog(), inherited != 0 ? "官职降三级继承了！" : "");
  }
}

TEST_F(Succession, ARulerJoinsTheEmperorsAndHisHeirReignsFromZero) {
  玩家().设置玩家统治者状态(true);
  玩家().设置玩家身份序号(身份序号::皇帝);
  // For a subject this would pass on office 9; the heir to a throne gets none.
  玩家().设置玩家本代最高官职序号(12);
  玩家().设置玩家在位年份(9);
  passOn();
  EXPECT_TRUE(player.sees("身份：皇帝"));
  EXPECT_EQ(玩家().获取玩家官职序号(), 0);
  EXPECT_EQ(玩家().获取玩家在位年份(), 0);
  EXPECT_EQ(势力().获取世系姓名(1), "张青");
  EXPECT_EQ(势力().获取世系庙号(1), "无");
  EXPECT_EQ(势力().获取世系在位时间(1), 9);
}

TEST_F(Succession, OneDuringTheBarOfTheLastTurnsSaveIsWritten) {
  addChild(kHead, kSon, "伯");
  玩家().设置玩家健康值(0);
  玩家().设置自动存档序号(自动存档序号::每旬);
  // Slow storage keeps the bar running past the interstitial.
  phone.storage.stalled = true;
  player.endTurns().closeInterstitial();
  // The succession asks for a save while the turn's own is still running. The reload below shows
  // that the later state is written and not lost to the earlier save.
  EXPECT_THAT(succeed().toasts(), ElementsAre("继承完成！", "已在存档中，请勿退出游戏！"));
  phone.storage.stalled = false;
  player.wait(1);
  EXPECT_TRUE(reload().sees("姓名：张伯"));
}

}  // namespace
