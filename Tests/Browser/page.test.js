// The page itself: loading, offline play, the keyboard, Back and sound.

import { appendFileSync, cpSync, readFileSync, writeFileSync } from "node:fs";
import { serve } from "../../Tools/serve.js";
import { expect, Player, test } from "./player.js";

const cached = (page) => page.waitForFunction(() => navigator.serviceWorker.controller?.state === "activated");

async function workADialog(player) {
  await player.tap("退出游戏");
  await player.sees("您确定要退出游戏吗？");
  await player.tap("取消");
  await player.sees("新的游戏");
}

test("a dialog works, and again offline", async ({ player, page, site }) => {
  await player.launch();
  await workADialog(player);
  await cached(page);
  site.stop();
  await player.launch();
  await workADialog(player);
  await player.tap("退出游戏", "确定");
  await expect(page.locator("#notice")).toContainText("游戏已退出");
});

test("the site runs from any folder, and a new build replaces the cached one", async ({ page }, info) => {
  const folder = info.outputPath("host/games/han");
  cpSync("build/site", folder, { recursive: true });
  const server = await serve(info.outputPath("host"));
  const player = new Player(page, `http://127.0.0.1:${server.address().port}/games/han/`);
  await player.launch();
  await cached(page);

  appendFileSync(`${folder}/index.html`, "<p id='second-build'></p>");
  const worker = `${folder}/service-worker.js`;
  writeFileSync(worker, readFileSync(worker, "utf8").replace('"digest":"', '"digest":"second'));
  // The next launch is still the old build, and fetches the new one for the launch after it.
  await player.launch();
  await expect
    .poll(() => page.evaluate(() => caches.keys()), { timeout: 90_000 })
    .toEqual([expect.stringContaining("second")]);
  await player.launch();
  await expect(page.locator("#second-build")).toHaveCount(1);
  expect(player.faults).toEqual([]);
  server.close();
});

test("the browser finds the page installable", async ({ player, page }) => {
  await player.launch();
  const tools = await page.context().newCDPSession(page);
  const { errors, data } = await tools.send("Page.getAppManifest");
  expect(errors).toEqual([]);
  for (const { src } of JSON.parse(data).icons) expect((await page.request.get(player.address + src)).ok()).toBe(true);
  // Every test runs in a private window, where nothing can be installed.
  const { installabilityErrors } = await tools.send("Page.getInstallabilityErrors");
  expect(installabilityErrors.filter(({ errorId }) => errorId !== "in-incognito")).toEqual([]);
});

for (const file of ["quorvane.wasm", "views.js"]) {
  test(`without ${file} the page says that loading failed`, async ({ page, site }) => {
    await page.route(`**/${file}`, (route) => route.fulfill({ status: 404 }));
    await page.goto(site.address);
    await expect(page.locator("#notice")).toContainText("游戏载入失败");
  });
}

test("a field is never rewritten while an input method is composing", async ({ player, page }) => {
  await player.launch();
  await player.tap("新的游戏");
  const field = page.getByRole("textbox", { name: "姓氏" });
  await field.tap();
  const tools = await page.context().newCDPSession(page);
  await tools.send("Input.imeSetComposition", { text: "zhu'ge'liang", selectionStart: 12, selectionEnd: 12 });
  await player.painted();
  await expect(field).toHaveValue("zhu'ge'liang");
  await tools.send("Input.insertText", { text: "诸葛<孔明>先生" });
  await expect(field).toHaveValue("诸葛孔明");
});

test("the focused field stays clear of the phone's keyboard", async ({ player, page }) => {
  await player.loadSample("new");
  await player.tap("个人", "更改旗号");
  const field = page.getByRole("textbox", { name: "旗号" });
  await field.tap();
  await page.setViewportSize({ width: 360, height: 280 });
  await expect(field).toBeInViewport({ ratio: 1 });
  await expect(field).toBeFocused();
});

test("Back closes one window at a time, and the keyboard can't reach under the topmost", async ({ player, page }) => {
  await player.loadSample("new");
  await player.tap("个人", "更改旗号", "更改");
  for (let i = 0; i < 6; ++i) {
    await page.keyboard.press("Tab");
    expect(await page.evaluate(() => document.activeElement.closest(".sheet, .popup, .screen"))).toBeNull();
  }
  for (const below of ["更改旗号", "个人", "游戏主界面", "游戏主界面"]) {
    await page.evaluate(
      () => new Promise((resolve) => (addEventListener("popstate", () => resolve()), history.back())),
    );
    await expect(player.window).toHaveAttribute("aria-label", below);
  }
});

test("a long list draws what is in view and keeps its place under a dialog", async ({ player }) => {
  await player.launch();
  await player.tap("新的游戏", "选择本籍");
  expect(await player.window.locator(".list button").count()).toBeLessThan(30);
  await player.window.locator(".scroll").evaluate((view) => (view.scrollTop = view.scrollHeight));
  await player.tap("上党", "取消");
  await expect(player.window.getByText("上党")).toBeInViewport();
  await expect(player.window.getByText("京兆尹")).toHaveCount(0);
});

test("sound starts at the first tap and pauses while the page is hidden", async ({ player, page }) => {
  await page.addInitScript(() => {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function () {
      if (this.loop) window.music = this;
      start.call(this);
    };
  });
  const music = () => page.evaluate(() => window.music?.context.state);
  const setHidden = (value) =>
    page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, value);

  await player.launch();
  expect(await music()).toBeUndefined();
  await player.tap("读取存档");
  await expect.poll(music).toBe("running");
  await setHidden(true);
  await expect.poll(music).toBe("suspended");
  await setHidden(false);
  await expect.poll(music).toBe("running");
});

test("the idle main screen changes nothing and asks for no frames", async ({ player, page }) => {
  await player.loadSample("new");
  await expect(page.locator(".toast")).toHaveCount(0);
  const activity = await page.evaluate(async () => {
    let count = 0;
    await new Promise((resolve) => setTimeout(resolve, 200));
    new MutationObserver(() => ++count).observe(document, { subtree: true, childList: true, attributes: true });
    const askForFrame = requestAnimationFrame;
    window.requestAnimationFrame = (frame) => (++count, askForFrame(frame));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return count;
  });
  expect(activity).toBe(0);
});
