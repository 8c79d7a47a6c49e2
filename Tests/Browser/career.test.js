import { test } from "./player.js";

test("a commoner's office and rank panels", async ({ player }) => {
  await player.loadSample("new");
  await player.tap("官职");
  await player.look("office-none");
  await player.tap("帮助");
  await player.look("office-help");
  await player.tap("关闭", "返回", "爵位");
  await player.look("rank-none");
  await player.tap("爵位列表");
  await player.look("rank-list");
});

test("an official on his way up", async ({ player }) => {
  await player.loadSample("official");
  await player.tap("官职");
  await player.look("office");
  await player.tap("处理事务", "晋升");
  await player.sees("您距离晋升丞相还需要4500点政绩值！");
  await player.tap("自动处理");
  await player.look("office-auto-handling");
  await player.tap("返回", "返回", "爵位");
  await player.look("rank");
  await player.tap("自动征收");
  await player.look("rank-auto-collection");
});

test("a marquis declares independence", async ({ player }) => {
  await player.loadSample("marquis");
  await player.tap("爵位");
  await player.look("rank-top");
  await player.tap("返回", "官职");
  await player.look("office-top");
  await player.tap("自立");
  await player.type("年号", "太初元将");
  await player.look("independence");
  await player.tap("自立", "确定");
  await player.type("庙号", "太祖");
  await player.type("谥号", "高皇帝");
  await player.look("honours");
  await player.tap("追谥", "确定");
  await player.sees("太初元将元年");
});
