/*
 * Checks the save format from both sides: what the stores hold must come back unchanged, and a
 * damaged or impossible file must be refused. A save is gathered from the stores into a
 * SaveManager, encoded and sealed with a checksum. Loading decodes it into another SaveManager
 * first, and the stores change only when that one is handed over. Tests that aim past the checksum
 * strip it, alter the body and seal it again, so that the later checks have to do the refusing.
 */
#include <algorithm>
#include <fstream>
#include <limits>

#include "Scripts/Managers/SaveManager.h"
#include "Tests/Support/EveryList.h"
#include "Tests/Support/StoresFixture.h"

namespace {

constexpr int32_t huge = std::numeric_limits<int32_t>::max();
constexpr int64_t vast = std::numeric_limits<int64_t>::max();

/// A game with something in every list.
class SaveFile : public StoresFixture {
 protected:
  // An empty list would give the field checks and the changes below no record to work on.
  SaveFile() { putARecordInEveryList(); }

  static std::string file() { return 编码存档(SaveManager::取自各库()); }
  // The file without its checksum, which stands at the end. Sealing the result again gives a valid
  // file.
  static std::string body() {
    const std::string whole = file();
    return whole.substr(0, whole.size() - 存档校验和长度);
  }
};

TEST_F(SaveFile, ALoadReplacesAnotherGameWhole) {
  const std::string saved = file();
  玩家().初始化全部数据({.姓氏 = "刘", .名称 = "安", .旗号 = "刘", .本籍序号 = 1000});
  // Decoding alone must leave the running game untouched, so the other player is still there
  // below.
  std::optional<SaveManager> save = 解码存档(saved);
  ASSERT_TRUE(save);
  EXPECT_EQ(玩家().获取玩家姓名(), "刘安");

  std::move(*save).交给各库();
  EXPECT_EQ(file(), saved);
  EXPECT_EQ(玩家().获取玩家姓名(), "张青");
  EXPECT_EQ(玩家().获取音乐音量(), 0.25F);
  EXPECT_EQ(玩家().日志列表.size(), 1U);
  EXPECT_EQ(商业().获取商业名称(1000), "老字号");
  EXPECT_EQ(事务().获取事务地方序号(1), 1001);
}

TEST_F(SaveFile, ANewGameKeepsNothingOfTheLastOne) {
  const auto startAfresh = [this] {
    ports.random.reseed(5);
    玩家().初始化全部数据(options);
    return file();
  };
  // The first new game starts over full stores and the second over stores emptied by a blank
  // SaveManager. With the same seed, a difference between the files is something left over from
  // the old game.
  const std::string afterAGame = startAfresh();
  SaveManager().交给各库();
  EXPECT_EQ(afterAGame, startAfresh());
}

// Stands for a value of whatever type a field has. The conversion needs no body because it is
// named only in a requires expression, which is never run.
struct AnyField {
  template <class Field>
  operator Field() const;
};

// Counts the fields of an aggregate by adding one initialiser at a time until the braces no longer
// compile. A record of three fields accepts three and refuses a fourth, so the recursion stops and
// returns 3.
template <class Record, class... Fields>
constexpr size_t fieldCount() {
  if constexpr (requires { Record{Fields{}..., AnyField{}}; }) {
    return fieldCount<Record, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

template <class Record>
void expectEveryFieldSaved(std::vector<Record>& list) {
  ASSERT_FALSE(list.empty());
  // Holds addresses, so a field that serialize passes twice counts once and can't hide one that is
  // missing.
  std::set<const void*> saved;
  auto collect = [&saved](const auto&... field) { saved = {&field...}; };
  list.front().serialize(collect);
  EXPECT_EQ(saved.size(), fieldCount<Record>()) << typeid(Record).name();
}

// A field or a list that the file leaves out would pass a round trip unnoticed.
TEST_F(SaveFile, HoldsEveryFieldOfEveryList) {
  // The binding has to name each member of SaveManager, so adding a list stops this from compiling
  // until it is named here and passed on below.
  auto [a, b, c, d, e, f, g, h, i, j, k, l, unused, m, n, o, p, q, r, s, t, u] = 解码存档(file()).value();
  [](auto&... list) { (expectEveryFieldSaved(list), ...); }(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t,
                                                            u);
}

// Players keep their saves across updates. If this fails, the format has changed: give it a new version and read both.
TEST_F(SaveFile, OfVersion1IsStillRead) {
  std::ifstream stream(QUORVANE_ROOT "/Tests/Datas/version-1.save", std::ios::binary);
  const std::string kept(std::istreambuf_iterator<char>(stream), {});
  std::optional<SaveManager> save = 解码存档(kept);
  ASSERT_TRUE(save);
  std::move(*save).交给各库();
  EXPECT_EQ(玩家().获取玩家姓名(), "张青");
  EXPECT_EQ(玩家().获取玩家钱财(), 15000);
  EXPECT_EQ(农业().获取仓廪稻(), 77);
  EXPECT_EQ(商业().获取商业名称(1000), "老字号");
  EXPECT_EQ(势力().势力官员列表.at(0).商业能力, 70);
  // Encoding the loaded game must give the same bytes, so this covers the writer as well as the
  // reader.
  EXPECT_EQ(file(), kept);
}

TEST_F(SaveFile, IsRefusedWhenCutShortAnywhere) {
  const std::string whole = file();
  for (size_t length = 0; length < whole.size(); ++length) {
    const std::string part = whole.substr(0, length);
    ASSERT_FALSE(解码存档(part)) << length;
    // Inside the list of places one record's cuts are like the next one's.
    const bool alike = 介于(std::ssize(part), 200, 5000);
    // Resealed, the cut part has a right checksum and only its contents can give it away. Lengths
    // from the end of the body on are left out, because the full body resealed is a valid file.
    if (!alike && length < whole.size() - 存档校验和长度) {
      ASSERT_FALSE(解码存档(封存(part))) << length;
    }
  }
}

TEST_F(SaveFile, IsRefusedWhenAnyByteChanges) {
  std::string bytes = file();
  for (char& byte : bytes) {
    byte ^= 1;
    ASSERT_FALSE(解码存档(bytes)) << &byte - bytes.data();
    // Restores the byte, so that only one is wrong at a time.
    byte ^= 1;
  }
}

TEST_F(SaveFile, IsRefusedWhenMalformedUnderARightChecksum) {
  const std::string good = body();
  const size_t name = good.find("老字号");
  // The version starts at byte 5 and the first list's length at byte 9. A text follows its
  // four-byte length, hence name - 4; the workshop's name takes 9 bytes in UTF-8, and its flag
  // lies 12 bytes after that.
  const struct {
    const char* fault;
    size_t at;
    std::string_view bytes;
  } cases[] = {
      {"another magic number", 0, "X"},
      {"a later version", 5, "\2"},
      {"a list longer than the file", 9, "\xFF\xFF\xFF\xFF"},
      {"a text longer than the file", name - 4, "\xFF\xFF\xFF\x7F"},
      {"a text that isn't UTF-8", name, "\xFF"},
      {"a flag that is neither on nor off", name + 9 + 12, "\2"},
      {"bytes after the end", good.size(), "?"},
  };
  // The unaltered body must pass, or the refusals below would prove nothing.
  ASSERT_TRUE(解码存档(封存(good)));
  for (const auto& [fault, at, bytes] : cases) {
    EXPECT_FALSE(解码存档(封存(std::string(good).replace(at, bytes.size(), bytes)))) << fault;
  }
}

// One alteration to a save, with the text that names it when a check fails. The function is a
// plain pointer, so its lambda can't capture anything.
struct Change {
  const char* what;
  void (*apply)(SaveManager&);
};

// Uses the statement both as the label and as the body. A comma outside parentheses would split it
// into two macro arguments.
#define CHANGE(statement)                          \
  Change {                                         \
#statement, [](SaveManager & s) { statement; } \
  }

TEST_F(SaveFile, IsRefusedWhenARuleCouldNotWorkWithIt) {
  const Change changes[] = {
      CHANGE(s.玩家数据.clear()),
      CHANGE(s.序号数据.clear()),
      CHANGE(s.仓廪数据.emplace_back()),
      CHANGE(s.地方数据列表.pop_back()),
      CHANGE(s.地方数据列表[1].序号 = 1000),
      CHANGE(s.地方数据列表[1].势力序号 = 7),
      CHANGE(s.地方数据列表[1].人口 = vast),
      CHANGE(s.家族成员列表[1].序号 = 1),
      CHANGE(s.家族成员列表[0].关系序号 = 关系序号::本人),
      CHANGE(s.家族成员列表[2].关系序号 = 关系序号::儿子),
      CHANGE(s.家族成员列表[0].关系序号 = 40),
      CHANGE(s.家族成员列表[0].勇猛点数 = huge),
      CHANGE(s.家族成员列表[0].出生年份 = -huge - 1),
      CHANGE(s.序号数据[0].家族成员序号基数 = 4),
      CHANGE(s.序号数据[0].商业序号基数 = huge),
      CHANGE(s.玩家数据[0].角色序号 = 9),
      CHANGE(s.玩家数据[0].势力序号 = 9),
      CHANGE(s.玩家数据[0].官职序号 = 13),
      CHANGE(s.玩家数据[0].钱 = vast),
      CHANGE(s.玩家数据[0].音效音量 = std::numeric_limits<float>::quiet_NaN()),
      CHANGE(s.势力列表[1].赋税等级序号 = 0),
      CHANGE(s.日期数据[0].年 = 0),
      CHANGE(s.学业数据[0].学识阶级 = 6),
      CHANGE(s.家族数据[0].家族等级 = 0),
      CHANGE(s.家族待生育列表[0].出生关系序号 = 关系序号::本人),
      CHANGE(s.农业列表[0].种植状态 = true),
      CHANGE(s.农业列表[0].已种植农田亩数 = 7),
      CHANGE(s.农业列表.push_back(s.农业列表[0])),
      CHANGE(s.农业购买列表[0].每亩价格 = vast),
      CHANGE(s.仓廪数据[0].豆 = -1),
      CHANGE(s.商业列表[0].类型序号 = 5),
      CHANGE(s.商业货仓数据[0].漆器 = vast),
      CHANGE(s.赋税数据[0].商税 = vast),
      CHANGE(s.日志列表[0].旬 = 4),
      CHANGE(s.事务列表[0].属性序号 = 0),
      CHANGE(s.事务接取列表[0].序号 = 1),
      CHANGE(s.皇帝世系列表[0].世系 = 2),
      CHANGE(s.势力官员列表[0].序号 = 0),
      CHANGE(s.势力官员列表[0].爵位序号 = 21),
  };
  for (const auto& [what, apply] : changes) {
    // Each change gets a fresh save, so one broken rule can't hide behind another. Encoding adds a
    // right checksum, which leaves the refusal to the rules.
    SaveManager save = SaveManager::取自各库();
    apply(save);
    EXPECT_FALSE(解码存档(编码存档(save))) << what;
  }
}

TEST_F(SaveFile, IsAcceptedWithAnythingThatPlayCanReach) {
  const Change changes[] = {
    CHANGE(s.玩家数据[0].钱 = -5'000'000'000),
    CHANGE(s.玩家数据[0].功勋值 = 50'000'000),
    CHANGE(s.势力列表[1].国库钱财 = -5'000'000'000),
    CHANGE(s.势力列表[1].国库粮食 = 5'000'000'000'000'000),
    CHANGE(s.势力列表[0].状态 = false),
    CHANGE(s.日期数据[0].年 = 100'000),
    CHANGE(s.家族成员列表[2].状态 = false),
    CHANGE(s.家族成员列表[2].健康值 = -10),
    CHANGE(s.家族成员列表[0].健康值 = 101),
    CHANGE(s.家族成员列表[3].生命值 = -250),
    CHANGE(s.家族成员列表[3].父亲序号 = -1),
    CHANGE(s.家族成员列表.erase(s.家族成员列表.begin())),
    CHANGE(s.地方数据列表[8].关系值 = 101),
    CHANGE(s.地方数据列表[8].民心值 = -2),
    CHANGE(s.地方数据列表[8].人口 = 0),
    CHANGE(s.地方数据列表[8].守军 = 50'000'000),
    CHANGE(s.仓廪数据[0].食粮 = 6'000'000),
    CHANGE(s.玩家数据[0].旗号 = "\xED\xA0\x80"),
    CHANGE(for (int i = 0; i < 20'000; ++i) s.玩家数据[0].旗号 += "旗"),
  };
  // One save takes all the changes in turn, so they must be acceptable together too. Their order
  // matters: erasing the first family member shifts the positions that the earlier changes use.
  SaveManager save = SaveManager::取自各库();
  for (const auto& [what, apply] : changes) {
    apply(save);
    ASSERT_TRUE(解码存档(编码存档(save))) << what;
  }
}

}  // namespace
