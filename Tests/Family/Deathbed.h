#pragma once

#include "Tests/Family/Kin.h"
#include "Tests/Support/GameFixture.h"

/// A new game in slot 1, whose head is about to die.
class Deathbed : public InGame {
 protected:
  Deathbed() { player.saveTo(1); }

  /// Gives a married member of the blood a child, and answers its number.
  static int32_t addChild(int32_t parent, int32_t sex, const std::string& name, int32_t age = 20) {
    const int32_t spouse = member(parent).配偶序号;
    const bool isFather = member(parent).性别序号 == 性别序号::男;
    const int32_t relation = JiaZuData::获取家族成员生育关系序号(member(parent).关系序号, sex);
    const int32_t child = addRelative(relation, age, isFather ? parent : spouse);
    member(child).母亲序号 = isFather ? spouse : parent;
    member(child).名称 = name;
    return child;
  }

  /// Answers the member's own number. The spouse is named after him or her.
  static int32_t marry(int32_t number) {
    const int32_t spouse = addSpouse(number, 45);
    member(spouse).名称 = member(number).名称 + "偶";
    return number;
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
};
