// How the site and the largest game fare in Chromium, at phone size and with the CPU slowed four times.
// Usage: node Tests/Benchmark/browser.js [loading] [taps] [growth]

import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { chromium } from "@playwright/test";
import { launchOptions } from "../../Tools/chromium.js";
import { serve } from "../../Tools/serve.js";
import config from "../Browser/playwright.config.js";
import { Player } from "../Browser/player.js";

const SLOWDOWN = 4;
const COLD_LOADS = 9;
const TAP_ROUNDS = 3;
const TURNS = 10_000;

/** Each is tapped from the main screen, one caption after another. */
const TOURS = [
  ["个人"],
  ["家族", "全部", "[本人]"],
  ["学业"],
  ["农业", "京兆尹"],
  ["商业", "1000"],
  ["地方", "京兆尹"],
  ["事务"],
  ["势力", "官吏", "司马相如"],
  ["势力", "军事"],
  ["存档"],
  ["设置"],
];

const median = (values) => values.toSorted((a, b) => a - b)[values.length >> 1];
const report = (what, figure) => console.log(`${what.padEnd(58)} ${figure}`);

async function inNewBrowser(work) {
  const browser = await chromium.launch(launchOptions);
  const { viewport, deviceScaleFactor, isMobile, hasTouch, locale } = config.use;
  const page = await browser.newPage({ viewport, deviceScaleFactor, isMobile, hasTouch, locale });
  const tools = await page.context().newCDPSession(page);
  const slow = (rate) => tools.send("Emulation.setCPUThrottlingRate", { rate });
  try {
    return await work(page, slow, tools);
  } finally {
    await browser.close();
  }
}

/** From the start of navigation until the frame that shows `selector` has been painted. */
const coldLoad = (address, selector) =>
  inNewBrowser(async (page, slow) => {
    await page.addInitScript((selector) => {
      window.usable = new Promise((resolve) => {
        const watch = new MutationObserver(() => {
          if (!document.querySelector(selector)) return;
          watch.disconnect();
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
        });
        watch.observe(document, { subtree: true, childList: true });
      });
    }, selector);
    await slow(SLOWDOWN);
    await page.goto(address, { waitUntil: "commit" });
    return page.evaluate(() => window.usable);
  });

async function measureLoading(address) {
  const plain = await serve("Tests/Benchmark");
  const [game, text] = [[], []];
  for (let i = 0; i < COLD_LOADS; ++i) {
    text.push(await coldLoad(`http://127.0.0.1:${plain.address().port}/static.html`, "footer"));
    game.push(await coldLoad(address, ".window button"));
  }
  plain.close();
  report("cold load, a static page (median)", `${median(text).toFixed(0)} ms`);
  report("cold load, the start screen (median; aim: 1.5 times that)", `${median(game).toFixed(0)} ms`);

  const { files } = JSON.parse(readFileSync("build/site/service-worker.js", "utf8").match(/{.*}/)[0]);
  const sizes = files
    .filter((file) => !file.includes("music"))
    .map((file) => gzipSync(readFileSync(`build/site/${file.replace(/\/$/, "/index.html")}`)).length);
  report("everything but the music, gzipped (aim: 1000 KB)", `${(sizes.reduce((a, b) => a + b) / 1000).toFixed(0)} KB`);
}

/** Uses the browser's own figure for an interaction: from the finger to the screen. */
const measureTaps = (address) =>
  inNewBrowser(async (page, slow) => {
    const player = new Player(page, address);
    await player.loadSample("largest");
    await page.evaluate(() => {
      window.durations = [];
      new PerformanceObserver((events) => {
        for (const event of events.getEntries()) if (event.interactionId) window.durations.push(event.duration);
      }).observe({ type: "event", durationThreshold: 16 });
    });

    const times = new Map();
    async function timed(name, button) {
      const { x, y, width, height } = await button.first().boundingBox();
      await slow(SLOWDOWN);
      await page.waitForTimeout(200);
      await page.touchscreen.tap(x + width / 2, y + height / 2);
      await page.waitForTimeout(500);
      await slow(1);
      const time = Math.max(16, ...(await page.evaluate(() => window.durations.splice(0))));
      times.set(name, [...(times.get(name) ?? []), time]);
    }
    const button = (hasText) => player.window.locator("button", { hasText });

    for (let round = 0; round < TAP_ROUNDS; ++round) {
      for (const tour of TOURS) {
        for (const [i, caption] of tour.entries()) await timed(tour.slice(0, i + 1).join(" > "), button(caption));
        while (await button("返回").count()) await timed(`back from ${tour[0]}`, button("返回"));
      }
      for (let turn = 0; turn < 2; ++turn) {
        await timed("完成回合, with a save", button("完成回合"));
        await page.locator(".saving").waitFor({ state: "detached" });
      }
    }
    console.log("taps: the median and the worst (aim: 100 ms)");
    for (const [name, all] of times)
      console.log(`  ${String(median(all)).padStart(4)} ${String(Math.max(...all)).padStart(4)} ms  ${name}`);
  });

const measureGrowth = (address) =>
  inNewBrowser(async (page, _, tools) => {
    await page.addInitScript(() => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = async (...args) => (window.instance = await instantiate(...args));
    });
    const player = new Player(page, address);
    await player.loadSample("largest");
    await player.tap("设置");
    await player.choose("自动存档", "不自动存档");
    await player.back();

    for (const [turns, upTo] of [
      [100, 100],
      [TURNS - 100, TURNS],
    ]) {
      const bytes = await player.window.getByRole("button", { name: "完成回合" }).evaluate(async (button, turns) => {
        for (let turn = 1; turn <= turns; ++turn) {
          button.click();
          if (turn % 5 === 0) await new Promise(requestAnimationFrame);
        }
        return Object.values(window.instance.exports).find((item) => item instanceof WebAssembly.Memory).buffer
          .byteLength;
      }, turns);
      await tools.send("HeapProfiler.collectGarbage");
      const { nodes } = await tools.send("Memory.getDOMCounters");
      const date = await page.locator(".date").textContent();
      report(
        `after ${upTo} turns: memory (aim: 64 MB) and DOM nodes`,
        `${(bytes / 2 ** 20).toFixed(1)} MB, ${nodes}  (${date})`,
      );
    }
  });

const measures = { loading: measureLoading, taps: measureTaps, growth: measureGrowth };
const server = await serve("build/site");
for (const name of process.argv.length > 2 ? process.argv.slice(2) : Object.keys(measures)) {
  await measures[name](`http://127.0.0.1:${server.address().port}/`);
}
server.close();
