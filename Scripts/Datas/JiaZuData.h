#pragma once

#include "Scripts/Datas/NewGame.h"
#include "Scripts/Datas/Relations.h"

struct 家族成员属性 {
  整数 序号;
  std::string 姓氏;
  std::string 名称;
  整数 年龄;
  整数 健康值;
  /// The months left to live.
  整数 生命值;
  整数 关系序号;
  /// 0 for the first head's parents and -1 for those who married in. A succession may have removed the parent.
  整数 父亲序号;
  整数 母亲序号;
  /// 0 while unmarried. It outlasts the spouse, so nobody marries twice.
  整数 配偶序号;
  整数 性别序号;
  整数 军事点数;
  整数 内政点数;
  整数 外交点数;
  整数 谋略点数;
  整数 学识点数;
  整数 勇猛点数;
  /// Alive.
  bool 状态 = false;
  整数 位置序号;
  /// Saved but unused, like the year and month of death.
  整数 关系值;
  整数 出生年份;
  整数 出生月份;
  整数 逝世年份;
  整数 逝世月份;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 姓氏, 名称, 年龄, 健康值, 生命值, 关系序号, 父亲序号, 母亲序号, 配偶序号, 性别序号, 军事点数,
            内政点数, 外交点数, 谋略点数, 学识点数, 勇猛点数, 状态, 位置序号, 关系值, 出生年份, 出生月份, 逝世年份,
            逝世月份);
  }
  bool 有效() const;

  std::string 姓名() const { return 姓氏 + 名称; }
  属性点数组 属性点数() const { return {军事点数, 内政点数, 外交点数, 谋略点数, 学识点数, 勇猛点数}; }
  int32_t 综合属性() const { return 军事点数 + 内政点数 + 外交点数 + 谋略点数 + 学识点数 + 勇猛点数; }
  bool 适婚() const { return 状态 && 配偶序号 == 0 && 年龄 >= 18; }
  /// The head, his wife and their unmarried children, while they live: those who eat from the granary and are taxed.
  bool 同户() const;
};

/// By `属性序号`.
inline constexpr std::array 成员点数字段表{&家族成员属性::军事点数, &家族成员属性::内政点数, &家族成员属性::外交点数,
                                           &家族成员属性::谋略点数, &家族成员属性::学识点数, &家族成员属性::勇猛点数};

/// Someone about to join the family.
struct 新成员 {
  std::string 姓氏;
  std::string 名称;
  int32_t 年龄 = 0;
  int32_t 生命值 = 0;
  int32_t 关系序号 = 0;
  int32_t 父亲序号 = 0;
  int32_t 母亲序号 = 0;
  /// The spouse, a husband too; it becomes the record's `配偶序号`.
  int32_t 妻子序号 = 0;
  属性点数组 属性点数{};
  int32_t 性别序号 = 0;
  int32_t 位置序号 = 0;
  int32_t 出生年份 = 0;
  int32_t 出生月份 = 0;
};

struct 家族数据属性 {
  整数 家族所在地序号;
  整数 家族存世年份 = 1;
  整数 家族等级 = 1;
  整数 家族声望值;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(家族所在地序号, 家族存世年份, 家族等级, 家族声望值);
  }
  bool 有效() const;
};

/// A pregnancy.
struct 家族待生育属性 {
  整数 序号;
  整数 父亲序号;
  整数 母亲序号;
  /// The member whose surname the child takes.
  整数 姓氏跟随序号;
  整数 性别序号;
  整数 出生关系序号;
  整数 待产月数;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 父亲序号, 母亲序号, 姓氏跟随序号, 性别序号, 出生关系序号, 待产月数);
  }
  bool 有效() const;
};

/// A past head of the family.
struct 家族世系属性 {
  /// Also his generation, from 1.
  整数 序号;
  std::string 姓名;
  整数 年龄;
  std::string 出生年月;
  std::string 逝世年月;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(序号, 姓名, 年龄, 出生年月, 逝世年月);
  }
  bool 有效() const;
};

struct 家族门第 {
  std::string_view 名称;
  int32_t 所需声望值;
};

inline constexpr std::array 家族等级表{
    家族门第{.名称 = "白身小族", .所需声望值 = 0},    家族门第{.名称 = "县邑望族", .所需声望值 = 500},
    家族门第{.名称 = "郡中豪族", .所需声望值 = 1000}, 家族门第{.名称 = "世家大族", .所需声望值 = 1500},
    家族门第{.名称 = "天下名门", .所需声望值 = 2000},
};

/// The family: its members, its seat and level, its pregnancies and its past heads.
class JiaZuData {
 public:
  static inline JiaZuData* Instance = nullptr;
  /// The first head is added after his parents.
  static constexpr int32_t 开局角色序号 = 3;
  static constexpr int32_t 健康值上限 = 100;

  static const std::array<std::string_view, 91> 姓氏库;
  static const std::array<std::string_view, 127> 男名库;
  static const std::array<std::string_view, 43> 女名库;

  /// The living and the dead, in the order they joined.
  std::vector<家族成员属性> 家族成员列表;
  /// One record while a game runs.
  std::vector<家族数据属性> 家族数据;
  std::vector<家族待生育属性> 家族待生育列表;
  std::vector<家族世系属性> 家族世系列表;

  void 初始化数据(const 开局选项& 选项);
  /// Returns the member's number. References to the other members don't survive it.
  int32_t 新增成员(const 新成员& 成员);
  void 新增生育(int32_t 父亲序号, int32_t 母亲序号, int32_t 性别, int32_t 待产月数);
  void 新增家族世系(const std::string& 姓名, int32_t 年龄, int32_t 出生年, int32_t 出生月, int32_t 逝世年,
                    int32_t 逝世月);

  // One member.
  bool 获取家族成员是否存在(int32_t 序号) const { return 查找(家族成员列表, 序号) != nullptr; }
  /// "-" when there is no such member.
  std::string 获取家族成员姓名(int32_t 序号) const;
  std::string 获取家族成员姓氏(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::姓氏); }
  std::string 获取家族成员名称(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::名称); }
  int32_t 获取家族成员年龄(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::年龄); }
  int32_t 获取家族成员健康值(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::健康值); }
  int32_t 获取家族成员生命值(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::生命值); }
  int32_t 获取家族成员关系序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::关系序号); }
  int32_t 获取家族成员父亲序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::父亲序号); }
  int32_t 获取家族成员母亲序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::母亲序号); }
  int32_t 获取家族成员配偶序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::配偶序号); }
  int32_t 获取家族成员性别序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::性别序号); }
  int32_t 获取家族成员位置序号(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::位置序号); }
  int32_t 获取家族成员出生年份(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::出生年份); }
  int32_t 获取家族成员出生月份(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::出生月份); }
  bool 获取家族成员状态(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::状态); }
  void 设置家族成员名称(int32_t 序号, const std::string& 内容) { 写入(家族成员列表, 序号, &家族成员属性::名称, 内容); }
  void 设置家族成员配偶序号(int32_t 序号, int32_t 数值) { 写入(家族成员列表, 序号, &家族成员属性::配偶序号, 数值); }
  void 设置家族成员生命值(int32_t 序号, int32_t 数值) { 写入(家族成员列表, 序号, &家族成员属性::生命值, 数值); }
  void 设置家族成员状态(int32_t 序号, bool 状态) { 写入(家族成员列表, 序号, &家族成员属性::状态, 状态); }

  属性点数组 获取家族成员属性点数(int32_t 序号) const;
  int32_t 获取家族成员综合属性(int32_t 序号) const;
  int32_t 获取家族成员军事点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::军事点数); }
  int32_t 获取家族成员内政点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::内政点数); }
  int32_t 获取家族成员外交点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::外交点数); }
  int32_t 获取家族成员谋略点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::谋略点数); }
  int32_t 获取家族成员学识点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::学识点数); }
  int32_t 获取家族成员勇猛点数(int32_t 序号) const { return 读取(家族成员列表, 序号, &家族成员属性::勇猛点数); }

  // The family as a whole.
  int32_t 获取家族所在地序号() const { return 家族数据.front().家族所在地序号; }
  int32_t 获取家族存世年份() const { return 家族数据.front().家族存世年份; }
  int32_t 获取家族等级() const { return 家族数据.front().家族等级; }
  int32_t 获取家族声望值() const { return 家族数据.front().家族声望值; }
  void 设置家族所在地序号(int32_t 数值) { 家族数据.front().家族所在地序号 = 数值; }
  void 设置家族存世年份(int32_t 数值) { 家族数据.front().家族存世年份 = 数值; }
  void 设置家族等级(int32_t 等级) { 家族数据.front().家族等级 = 等级; }
  void 设置家族声望值(int32_t 声望值) { 家族数据.front().家族声望值 = 声望值; }
  static std::string_view 返回家族等级名称(int32_t 等级) { return 查表(家族等级表, 等级).名称; }
  static int32_t 获取家族等级升级所需声望值(int32_t 等级) { return 查表(家族等级表, 等级).所需声望值; }

  // One past head.
  std::string 获取家族世系姓名(int32_t 序号) const { return 读取(家族世系列表, 序号, &家族世系属性::姓名); }
  int32_t 获取家族世系年龄(int32_t 序号) const { return 读取(家族世系列表, 序号, &家族世系属性::年龄); }
  std::string 获取家族世系出生年月(int32_t 序号) const { return 读取(家族世系列表, 序号, &家族世系属性::出生年月); }
  std::string 获取家族世系逝世年月(int32_t 序号) const { return 读取(家族世系列表, 序号, &家族世系属性::逝世年月); }

  // Counts of the living.
  int32_t 获取家族成员存活人数() const;
  int32_t 获取家族适婚人数() const;
  /// The head always counts.
  int32_t 获取家族食粮消耗人数() const;

  // Counts of the living and the dead.
  int32_t 获取玩家子女人数() const;
  int32_t 获取家族符合入学人数() const;
  int32_t 获取家族成员父亲序号子女人数(int32_t 父亲序号) const;
  int32_t 获取家族成员父子数量(int32_t 序号) const { return 子女数量(&家族成员属性::父亲序号, 序号, 性别序号::男); }
  int32_t 获取家族成员母子数量(int32_t 序号) const { return 子女数量(&家族成员属性::母亲序号, 序号, 性别序号::男); }
  int32_t 获取家族成员父女数量(int32_t 序号) const { return 子女数量(&家族成员属性::父亲序号, 序号, 性别序号::女); }
  int32_t 获取家族成员母女数量(int32_t 序号) const { return 子女数量(&家族成员属性::母亲序号, 序号, 性别序号::女); }

  /// Whether the member is expecting a child, as its father or its mother.
  bool 获取家族待生育列表状态(int32_t 角色序号) const;
  bool 验证父子关系状态(int32_t 父亲序号, int32_t 儿子序号) const {
    return 是其子女(&家族成员属性::父亲序号, 父亲序号, 儿子序号);
  }
  bool 验证母子关系状态(int32_t 母亲序号, int32_t 儿子序号) const {
    return 是其子女(&家族成员属性::母亲序号, 母亲序号, 儿子序号);
  }

  // Relations. Each answers 0, or the empty text, where `关系表` has no answer.
  static std::string_view 返回家族成员关系名称(int32_t 关系) { return 查关系表(关系).名称; }
  /// What a child of that sex is, born to a member of that relation.
  static int32_t 获取家族成员生育关系序号(int32_t 关系, int32_t 性别);
  /// What the wife of a man of that relation is.
  static int32_t 获取家族成员男配偶关系序号(int32_t 关系) { return 查同性关系(关系, 性别序号::男).配偶; }
  /// What the husband of a woman of that relation is.
  static int32_t 获取家族成员女配偶关系序号(int32_t 关系) { return 查同性关系(关系, 性别序号::女).配偶; }
  static std::string_view 返回家族成员性别名称(int32_t 性别);
  static std::string_view 返回家族成员官职体系名称(int32_t 官职体系);

  // Draws.
  static std::string 返回随机姓氏() { return std::string(姓氏库[随机位置(姓氏库.size())]); }
  static std::string 返回随机男名() { return std::string(男名库[随机位置(男名库.size())]); }
  static std::string 返回随机女名() { return std::string(女名库[随机位置(女名库.size())]); }
  /// Sons are meant to outnumber daughters: only they can inherit.
  static int32_t 随机获取出生性别序号() { return 随机数(0, 101) <= 70 ? 性别序号::男 : 性别序号::女; }

 private:
  /// An empty row when the relation is of the other sex.
  static 家族关系 查同性关系(int32_t 关系, int32_t 性别) {
    return 查关系表(关系).性别 == 性别 ? 查关系表(关系) : 家族关系{};
  }
  int32_t 子女数量(整数 家族成员属性::*家长, int32_t 家长序号, int32_t 性别) const;
  bool 是其子女(整数 家族成员属性::*家长, int32_t 家长序号, int32_t 子女序号) const;
};

inline JiaZuData& 家族() { return *JiaZuData::Instance; }
