import { expect, test } from "./player.js";

test("a young man marries", async ({ player }) => {
  await player.loadSample("new");
  await player.tap("家族");
  await player.look("family-new");
  await player.tap("家族世系");
  await player.look("family-lineage-empty");
  await player.tap("返回", "家族姻缘", "张青", "确定");
  await player.look("family-candidates");
  await player.tapRow(5);
  await player.tap("确定");
  await player.sees("[配偶]");
  await player.tap("家族姻缘");
  await player.look("family-marriage-empty");
});

test("the family's panels, with the longest names", async ({ player }) => {
  await player.loadSample("large-family");
  await player.tap("家族");
  await player.look("family");
  await player.tap("下三代");
  await player.look("family-descendants");
  await player.tap("下一代");
  await player.look("family-children");
  await player.tapRow(0);
  await player.look("family-member");
  await player.tap("更名");
  await player.look("family-rename");
  await player.tap("返回", "返回", "家族姻缘");
  await player.look("family-marriage");
  await player.tap("返回", "家族世系");
  await player.look("family-lineage");
  await player.tapRow(0);
  await player.look("family-past-head");
  await player.tap("返回", "返回", "家族管理");
  await player.look("family-management");
  await player.tap("迁移家族");
  await player.look("family-seat");
});

test("a list of 800 draws only what is in view, and keeps its place under a member's details", async ({ player }) => {
  await player.loadSample("large-family");
  await player.tap("家族", "全部");
  const list = player.window.locator(".scroll");
  const cards = list.locator(".card");
  await list.evaluate((view) => view.scrollTo(0, view.scrollHeight / 2));
  await player.painted();
  await expect(list).not.toContainText("[本人]");
  expect(await cards.count()).toBeLessThan(40);

  await cards.nth(4).scrollIntoViewIfNeeded();
  await player.painted();
  const top = () => list.evaluate((view) => view.scrollTop);
  const before = await top();
  const { x, y, width, height } = await list.boundingBox();
  await player.page.touchscreen.tap(x + width / 2, y + height / 2);
  await player.sees("成员详情");
  await player.back();
  expect(await top()).toBe(before);

  await player.tap("下二代");
  expect(await top()).toBe(0);
});
