import { test } from "./player.js";

test("from the start screen into a new game", async ({ player }) => {
  await player.launch();
  await player.look("start");
  await player.tap("读取存档");
  await player.look("load-empty");
  await player.back();
  await player.tap("新的游戏");
  await player.look("creation");
  await player.tap("选择本籍");
  await player.look("native-place");
  await player.tap("河东");
  await player.look("confirmation");
  await player.tap("确定", "返回");

  await player.createCharacter();
  await player.look("start-notice");
  await player.tap("关闭", "保存存档位1");
  await player.sees("姓名：张青");
  await player.look("main");
  await player.tap("完成回合");
  await player.look("gift-code");
  await player.tap("返回", "完成回合");
  await player.look("gift-offer");
  await player.tap("放弃", "确定", "完成回合");
  await player.sees("前105年2月上旬");
});

test("the shell's panels, with the longest names", async ({ player }) => {
  await player.loadSample("long-names");
  await player.look("main-long-names");
  for (const [caption, name] of [
    ["成就", "achievements"],
    ["亲随", "retinue"],
    ["存档", "save"],
  ]) {
    await player.tap(caption);
    await player.look(name);
    await player.back();
  }
  await player.tap("设置");
  await player.look("settings");
  await player.tap("加入官方群");
  await player.look("groups");
});

test("the personal panel", async ({ player }) => {
  await player.loadSample("long-names");
  await player.tap("个人");
  await player.look("person");
  for (const [caption, name] of [
    ["切换身份", "person-identity"],
    ["更改旗号", "person-banner"],
    ["自动恢复", "person-auto-recovery"],
  ]) {
    await player.tap(caption);
    await player.look(name);
    await player.back();
  }
});
