#include "Tests/Saves/SampleSave.h"

namespace {

void die() {
  玩家().设置玩家健康值(0);
  玩家().设置玩家状态(false);
}

// Every stage of progress, and the top grade.
const SampleSave scholar("scholar", [](Player&) {
  for (int32_t type = 属性序号::军事; type < 属性序号::勇猛; ++type) {
    学业().设置阶级(type, type % 4 + 1);
    学业().设置研习进度(type, type - 1);
  }
  学业().设置阶级(属性序号::勇猛, XueYeData::最高阶级);
});

const SampleSave deadWithoutHeir("dead-without-heir", [](Player&) { die(); });

// The longest that the death screen's texts get, with more sons and more of a life than one screen holds.
const SampleSave deadWithHeirs("dead-with-heirs", [](Player&) {
  家族成员属性& 家主 = 家族().家族成员列表.back();
  家主.姓氏 = "爱新觉罗";
  家主.名称 = "长乐未央";
  for (const 爵位& 此爵 : 爵位表) {
    家主.年龄 += 3;
    日期().设置日期年(日期().获取日期年() + 3);
    玩家().新增玩家日志(formatted("您的爵位晋升为{}！", 此爵.名称));
  }
  for (int32_t age = 50; age >= 18; age -= 4) {
    家族().新增成员({.姓氏 = "爱新觉罗",
                     .名称 = age == 50 ? "长生无极" : JiaZuData::返回随机男名(),
                     .年龄 = age,
                     .生命值 = 300,
                     .关系序号 = 关系序号::儿子,
                     .父亲序号 = JiaZuData::开局角色序号,
                     .属性点数 = PlayerData::获取属性随机数组(age * 3),
                     .性别序号 = 性别序号::男,
                     .位置序号 = 家族().获取家族所在地序号(),
                     .出生年份 = 日期().获取出生年份(age),
                     .出生月份 = 1});
  }
  玩家().设置玩家官职序号(12);
  玩家().设置玩家爵位序号(20);
  日期().设置日期年号("太初元将");
  日期().设置日期纪年(99);
  日期().设置日期月(12);
  die();
});

}  // namespace
