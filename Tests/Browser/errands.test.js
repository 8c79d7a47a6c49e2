import { expect, test } from "./player.js";

test("the places, and funding one", async ({ player }) => {
  await player.loadSample("errands");
  await player.tap("地方");
  await player.look("places");
  await player.tap("京兆尹");
  await player.look("place");
  await player.tap("资助");
  await player.choose("提高数值", "1点");
  await player.look("place-funding");
  await player.tap("资助农业", "确定");
  await player.seesToast("资助农业完成！农业值+1");
});

test("an affair, from its offer over the journey to its reward", async ({ player }) => {
  await player.loadSample("errands");
  await player.tap("事务");
  await player.look("affairs");
  await player.tap("接取事务");
  await player.look("affair-offers");
  await player.tapRow(0);
  await player.look("affair-offer");
  await player.tap("接取", "确定", "返回", "京兆尹");
  await player.look("affair");
  await player.tap("快速查找", "确定", "前往此地", "确定");
  await player.look("journey");
  await expect(player.window).toContainText("地方详情", { timeout: 20_000 });
  await player.tap("返回", "返回", "事务", "京兆尹", "完成事务");
  await player.seesToast("事务完成！");
});

test("no affairs yet", async ({ player }) => {
  await player.loadSample("new");
  await player.tap("事务");
  await player.look("affairs-empty");
  await player.tap("接取事务");
  await player.look("affair-offers-empty");
});

test("the taxes", async ({ player }) => {
  await player.loadSample("errands");
  await player.tap("赋税");
  await player.look("taxes");
  await player.tap("帮助");
  await player.look("taxes-help");
});
