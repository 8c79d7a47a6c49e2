/*
 * Sets up the stores alone, so that rules can be tested without launching the game. The
 * constructor's body runs once all the members below exist, and fills the stores from `options`.
 */
#pragma once

#include <gtest/gtest.h>

#include "Scene/Stores.h"
#include "Tests/Support/FakePorts.h"

/// The ten stores at the start of a new game, with no manager and no widget.
class StoresFixture : public testing::Test {
 protected:
  StoresFixture() { 玩家().初始化全部数据(options); }

  static int32_t addMember(int32_t relation, int32_t age, int32_t spouse = 0) {
    return 家族().新增成员({.姓氏 = "张",
                            .名称 = "安",
                            .年龄 = age,
                            .生命值 = 600,
                            .关系序号 = relation,
                            .妻子序号 = spouse,
                            .性别序号 = 查关系表(relation).性别,
                            .位置序号 = 1000,
                            .出生年份 = -110,
                            .出生月份 = 1});
  }

  const 开局选项 options{.姓氏 = "张",
                         .名称 = "青",
                         .旗号 = "赤",
                         .属性点数 = {10, 12, 14, 16, 18, 30},
                         .本籍序号 = 1008,
                         .擅长序号 = 属性序号::学识,
                         .自动存档序号 = 自动存档序号::每年};

  FakePorts ports;
  // Members are built in this order and destroyed in reverse: the registrations need `ports` to
  // exist already, and the stores go before the registrations do.
  engine::Registration<engine::Random> random{ports.random};
  engine::Registration<engine::Clock> clock{ports.clock};
  engine::Registration<engine::Host> host{ports.host};
  Stores stores;
};
