import { expect, test } from "./player.js";

const FRAME_MS = 1000 / 60;
// Includes the work of finding and tapping the button.
const TURN_MS = 500;

/** The processor time that the page spends on an action, which unlike the clock doesn't depend on a busy machine. */
async function millisecondsOf(page, action) {
  const tools = await page.context().newCDPSession(page);
  await tools.send("Performance.enable", { timeDomain: "threadTicks" });
  await action();
  const { metrics } = await tools.send("Performance.getMetrics");
  await tools.detach();
  return 1000 * metrics.find(({ name }) => name === "TaskDuration").value;
}

/** Scrolls to the end, a step every frame, and counts the frames and those of them that showed a gap in the rows. */
async function fling(view, step) {
  const counts = { frames: 0, gaps: 0 };
  const { left, top, bottom } = view.getBoundingClientRect();
  const showsRow = (y) => document.elementFromPoint(left + 100, y).closest("button.line");
  while (view.scrollTop + view.clientHeight < view.scrollHeight - 1) {
    view.scrollTop += step;
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    ++counts.frames;
    if (!showsRow(top + 60) || !showsRow(bottom - 20)) ++counts.gaps;
  }
  return counts;
}

test("a first workshop", async ({ player }) => {
  await player.loadSample("new");
  await player.tap("商业");
  await player.look("commerce-empty");
  await player.tap("批量开设");
  await player.look("commerce-batch");
  await player.tap("返回", "开设作坊");
  await player.choose("类型", "织布坊");
  await player.type("名称", "东市布庄");
  await player.look("commerce-opening");
  await player.tap("开设", "确定", "东市布庄", "补充原料");
  await player.type("原料", "30");
  await player.look("commerce-supply");
  await player.tap("补充", "确定", "返回", "作坊更名");
  await player.look("commerce-rename");
  await player.tap("返回", "返回");
  await player.sees("30%");
});

test("the panels of 500 workshops and a full warehouse", async ({ player }) => {
  await player.loadSample("workshops");
  await player.tap("商业");
  await player.look("commerce");
  for (const [caption, name] of [
    ["长安东市老号", "commerce-details"],
    ["一键补料", "commerce-refill"],
    ["货仓", "commerce-warehouse"],
    ["自动补充", "commerce-auto-supply"],
    ["自动卖出", "commerce-auto-sale"],
  ]) {
    await player.tap(caption);
    await player.look(name);
    await player.back();
  }
});

test("500 workshops scroll smoothly, and the list keeps its place", async ({ page, player }) => {
  await player.loadSample("workshops");
  await player.tap("商业");
  let counts;
  const spent = await millisecondsOf(page, async () => {
    counts = await player.window.locator(".table").evaluate(fling, 110);
  });
  expect(counts.gaps).toBe(0);
  expect(spent / counts.frames).toBeLessThan(FRAME_MS);
  expect(await player.window.locator("button.line").count()).toBeLessThan(50);

  await player.tap("末号", "一键补料", "确定", "返回");
  await expect(player.window.getByRole("button", { name: /末号.*100%/ })).toBeInViewport();
});

test("the log bears 500 lines a turn and shows the last", async ({ page, player }) => {
  await player.loadSample("workshops");
  const lines = player.window.getByRole("group", { name: "日志" }).locator(".text");
  for (const xun of ["上旬", "中旬", "下旬"]) {
    const spent = await millisecondsOf(page, () => player.tap("完成回合"));
    expect(spent).toBeLessThan(TURN_MS);
    await player.sees(`2月${xun}`);
    await expect(lines.last()).toContainText("(1499)作坊缺少原料");
    await expect(lines.last()).toBeInViewport({ ratio: 0.95 });
    expect(await lines.count()).toBeLessThan(50);
  }
  await player.look("commerce-log");
});
