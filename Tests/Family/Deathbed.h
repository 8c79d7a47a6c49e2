#pragma once

#include "Tests/Support/GameFixture.h"

/// A new game in slot 1, whose head is about to die.
class Deathbed : public InGame {
 protected:
  static constexpr int32_t kHead = JiaZuData::开局角色序号;

  Deathbed() { player.saveTo(1); }

  static 家族成员属性& member(int32_t id) { return *查找(家族().家族成员列表, id); }

  /// Gives a married member of the blood a child, and returns its number.
  static int32_t addChild(int32_t parent, int32_t sex, const std::string& name, int32_t age = 20) {
    const int32_t spouse = member(parent).配偶序号;
    const bool isFather = member(parent).性别序号 == 性别序号::男;
    return add({.名称 = name,
                .年龄 = age,
                .关系序号 = JiaZuData::获取家族成员生育关系序号(member(parent).关系序号, sex),
                .父亲序号 = isFather ? parent : spouse,
                .母亲序号 = isFather ? spouse : parent,
                .性别序号 = sex});
  }

  /// Returns `id`. The spouse is named after the member.
  static int32_t marry(int32_t id) {
    const int32_t relation = 查关系表(member(id).关系序号).配偶;
    const int32_t spouse = add({.名称 = member(id).名称 + "偶",
                                .年龄 = 45,
                                .关系序号 = relation,
                                .父亲序号 = -1,
                                .母亲序号 = -1,
                                .配偶序号 = id,
                                .性别序号 = 查关系表(relation).性别});
    member(id).配偶序号 = spouse;
    return id;
  }

  /// Kills the game and loads what storage holds.
  Player& reload() {
    phone.relaunch();
    return player.load(1);
  }

  /// Reaches the death screen through a save, so that no turn touches what the test has set.
  Player& die() {
    玩家().设置玩家状态(false);
    player.saveTo(1);
    return reload();
  }

  Player& succeed() { return player.tap("选择继承人").tapRow(0).confirm(); }

 private:
  static int32_t add(新成员 person) {
    person.姓氏 = "张";
    person.生命值 = 600;
    person.属性点数 = {1, 2, 3, 4, 5, 6};
    person.位置序号 = 家族().获取家族所在地序号();
    person.出生年份 = 日期().获取出生年份(person.年龄);
    person.出生月份 = 1;
    return 家族().新增成员(person);
  }
};
