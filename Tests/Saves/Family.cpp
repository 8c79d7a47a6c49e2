/*
 * Fills one sample save with a family of about 800 and very long names and figures: first the head
 * and chosen relatives, then couples drawn at random until the number is reached.
 */
#include "Tests/Family/Kin.h"
#include "Tests/Saves/SampleSave.h"

namespace {

constexpr size_t kMembers = 800;

/// The longest name that a player can type, and the largest figures.
int32_t enlarge(int32_t number) {
  member(number).姓氏 = "爱新觉罗";
  member(number).名称 = "长乐未央";
  member(number).位置序号 = 地方表.front().序号;
  // The table holds pointers to members, so a field added there is raised here too.
  for (const auto points : 成员点数字段表) member(number).*points = 188;
  // Handing the number back lets calls nest, as where a new son is enlarged and then married.
  return number;
}

const SampleSave largeFamily("large-family", [](Player&) {
  const int32_t head = enlarge(kHead);
  member(head).年龄 = 100;
  member(addSpouse(head, 68)).状态 = false;
  addSpouse(enlarge(addRelative(关系序号::儿子, 48, head)), 50);
  enlarge(addRelative(关系序号::女儿, 45, head));
  addRelative(关系序号::外曾外孙女, 18);

  const std::array blood{关系序号::孙子, 关系序号::外孙女, 关系序号::曾孙, 关系序号::外曾外孙女};
  while (家族().家族成员列表.size() < kMembers) {
    const int32_t number = addRelative(blood[随机位置(blood.size())], 随机数(18, 40));
    member(number).名称 = JiaZuData::返回随机男名();
    member(number).健康值 = 随机数(1, 101);
    member(addSpouse(number, 20)).名称 = JiaZuData::返回随机女名();
  }

  for (int32_t past = 0; past < 12; ++past) 家族().新增家族世系("爱新觉罗长乐未央", 84, -123, 12, -39, 12);
  家族().设置家族声望值(1888);
  地方().地方数据列表.front().人口 = 1'888'888;
  势力().势力列表.front().名称 = "长乐未央";
});

}  // namespace
