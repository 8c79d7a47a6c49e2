#include "Tests/Family/Deathbed.h"

namespace {

/// By member number.
using Relations = std::map<int32_t, std::string>;

/// What the way from the head to a relative makes that relative, and the relative's spouse.
const std::map<std::string, std::pair<std::string, std::string>> kWays{
    {"", {"本人", "配偶"}},
    {"父", {"父亲", "母亲"}},
    {"父父", {"祖父", "祖母"}},
    {"父父父", {"曾祖父", "曾祖母"}},
    {"子", {"儿子", "儿媳"}},
    {"女", {"女儿", "女婿"}},
    {"子子", {"孙子", "孙媳"}},
    {"子女", {"孙女", "孙女婿"}},
    {"女子", {"外孙", "外孙媳"}},
    {"女女", {"外孙女", "外孙女婿"}},
    {"子子子", {"曾孙", "曾孙媳"}},
    {"子子女", {"曾孙女", "曾孙女婿"}},
    {"子女子", {"曾外孙", "曾外孙媳"}},
    {"子女女", {"曾外孙女", "曾外孙婿"}},
    {"女子子", {"外曾孙", "外曾孙媳"}},
    {"女子女", {"外曾孙女", "外曾孙女婿"}},
    {"女女子", {"外曾外孙", "外曾外孙媳"}},
    {"女女女", {"外曾外孙女", "外曾外孙女婿"}},
};

void followLinks(Relations& found, int32_t number, const std::string& way) {
  if (!kWays.contains(way) || !家族().获取家族成员是否存在(number)) return;
  const 家族成员属性& relative = member(number);
  found[number] = kWays.at(way).first;
  if (relative.配偶序号 != 0) found[relative.配偶序号] = kWays.at(way).second;
  followLinks(found, relative.父亲序号, way + "父");
  for (const 家族成员属性& other : 家族().家族成员列表) {
    if (other.父亲序号 == number || other.母亲序号 == number)
      followLinks(found, other.序号, way + (other.性别序号 == 性别序号::男 ? "子" : "女"));
  }
}

/// Everyone who belongs in the family of that head, judged by the links to parents and spouses alone.
Relations linkedTo(int32_t head) {
  Relations found;
  followLinks(found, head, "");
  return found;
}

Relations recorded() {
  Relations all;
  for (const 家族成员属性& one : 家族().家族成员列表) all[one.序号] = JiaZuData::返回家族成员关系名称(one.关系序号);
  return all;
}

/// Every couple has three children without delay, and they live to 75.
class Generations : public Deathbed {
 protected:
  Generations() {
    玩家().设置玩家钱财(10'000'000);
    玩家().设置奖励礼包推送次数(0);
    phone.random.always({0, 11}, 0);
    phone.random.always({0, 21}, 0);
    phone.random.always({0, 31}, 1);
    phone.random.always({780, 1020}, 900);
  }

  /// Marries off whoever has come of age, and sees to the head's studies and health.
  void tendTheFamily() {
    while (player.seesDotOn("家族")) player.tap("家族").tap("家族姻缘").tapRow(0).confirm().tapRow(0).confirm().back();
    if (学业().获取学识阶级() < XueYeData::最高阶级)
      player.tap("学业").tap(学业().获取学识研习进度() < 4 ? "研习学识" : "进阶学识").confirm().back();
    if (玩家().获取玩家健康值() < 50) player.tap("个人").tap("恢复健康").confirm().back();
  }

  /// Plays until the next year begins or the head dies.
  void liveAYear() {
    tendTheFamily();
    农业().设置仓廪食粮(5000);
    do {
      // Those who marry in January conceive their second child in December: she is the daughter.
      phone.random.always({0, 101}, 日期().获取日期月() == 11 ? 100 : 0);
      player.endTurns();
    } while (!日期().是年初() && 玩家().获取玩家状态());
  }
};

TEST_F(Generations, AFamilyStarvesIsRevivedAndPassesThroughThreeSuccessions) {
  for (int year = 0; year < 3; ++year) liveAYear();
  ASSERT_EQ(player.tap("个人").value("子女"), "3");

  // The head is the weakest, so hunger takes him first.
  农业().设置仓廪食粮(0);
  for (player.back().endTurns(); 玩家().获取玩家状态();) player.tap("关闭").endTurns();
  EXPECT_TRUE(player.closeInterstitial().tap("关闭").sees("张青因健康值不足于河东逝世，终年21岁！"));
  EXPECT_TRUE(player.tap("复活").confirm().watchVideo().sees("在世成员：7人"));

  for (int succession = 1; succession <= 3; ++succession) {
    SCOPED_TRACE(succession);
    while (玩家().获取玩家状态()) liveAYear();
    ASSERT_TRUE(player.closeInterstitial().sees("因寿命达到上限"));
    EXPECT_GT(学业().获取学识阶级(), 1);
    const Relations before = recorded();
    EXPECT_EQ(before, linkedTo(玩家().获取玩家角色序号()));

    const int32_t eldestSon = 查找(家族().家族成员列表, &家族成员属性::关系序号, 关系序号::儿子)->序号;
    const Relations expected = linkedTo(eldestSon);
    succeed();
    ASSERT_EQ(reload().title(), "游戏主界面");
    EXPECT_EQ(recorded(), expected);
    EXPECT_LT(expected.size(), before.size());
  }
  EXPECT_EQ(recorded().at(kHead), "曾祖父");
  EXPECT_THAT(player.tap("家族").tap("家族世系").rows(), SizeIs(3));
}

}  // namespace
