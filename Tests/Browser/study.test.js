import { test } from "./player.js";

test("the study panels", async ({ player }) => {
  await player.loadSample("scholar");
  await player.tap("学业");
  await player.look("study");
  await player.tap("进阶学识");
  await player.look("study-advance");
  await player.tap("确定", "研习军事", "确定");
  await player.sees("当前不可进行研习");
  await player.tap("帮助");
  await player.look("study-help");
  await player.tap("关闭", "自动研习");
  await player.choose("研习类型", "谋略");
  await player.sees("当前类型:谋略");
  await player.look("study-auto");
});
