import { test } from "./player.js";

test("a new player finds his way from the food figure to more food", async ({ player }) => {
  await player.loadSample("new");
  await player.tap("食粮");
  await player.look("granary");
  await player.choose("农作物", "稻");
  await player.type("斤数", "100");
  await player.tap("购买", "确定", "加工");
  await player.look("processing");
  await player.choose("农作物", "稻");
  await player.tap("一键加工", "确定", "返回", "返回");
  await player.look("farm-empty");
  await player.back();
  await player.sees("食粮：620斤");
});

test("the panels of a great estate", async ({ player }) => {
  const visit = async (panels) => {
    for (const [caption, name] of panels) {
      await player.tap(caption);
      await player.look(name);
      await player.back();
    }
  };
  await player.loadSample("estate");
  await player.tap("农业");
  await player.look("farm");
  await visit([
    ["帮助", "farm-help"],
    ["一键种植", "farm-plant-everywhere"],
    ["购买农田", "farm-market"],
    ["仓廪", "granary-full"],
    ["加工", "processing-full"],
  ]);
  await player.tapRow(0);
  await player.look("farm-plot");
  await visit([
    ["种植", "farm-plant"],
    ["全部种植", "farm-plant-all"],
    ["卖出农田", "farm-sell"],
  ]);
});
