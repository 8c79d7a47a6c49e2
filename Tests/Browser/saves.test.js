// Saves in a real browser: across a kill, between tabs, when storage fails, and over plain HTTP.

import { chromium } from "@playwright/test";
import { launchOptions } from "../../Tools/chromium.js";
import { expect, Player, test } from "./player.js";

/** A browser of its own, whose profile outlives it. */
async function startBrowser(profile, address, args = []) {
  const context = await chromium.launchPersistentContext(profile, {
    ...launchOptions,
    args: [...launchOptions.args, ...args],
  });
  const player = new Player(context.pages()[0], address);
  await player.launch();
  return { player, context };
}

async function kill(context) {
  const tools = await context.browser().newBrowserCDPSession();
  const { processInfo } = await tools.send("SystemInfo.getProcessInfo");
  const gone = new Promise((resolve) => context.on("close", resolve));
  for (const { id } of processInfo) {
    try {
      process.kill(id, "SIGKILL");
    } catch {
      // It went with its parent.
    }
  }
  await gone;
}

async function saveEveryTurn(player) {
  await player.tap("设置");
  await player.choose("自动存档", "每旬自动存档");
  await player.back();
}

test("a game is there after the browser is killed the moment it says saved", async ({ site }, info) => {
  const profile = info.outputPath("profile");
  let { player, context } = await startBrowser(profile, site.address);
  await player.createCharacter();
  await player.tap("关闭", "保存存档位2");
  await player.sees("姓名：张青");
  await player.tap("完成回合", "返回", "完成回合", "放弃", "确定");
  await saveEveryTurn(player);
  await player.tap("完成回合");
  const figures = await player.window.locator(".household").textContent();
  await player.page.waitForFunction(() => document.body.textContent.includes("存档已保存完成"));
  await kill(context);

  ({ player, context } = await startBrowser(profile, site.address));
  await player.tap("读取存档", "读取存档位2");
  await player.sees("前105年2月上旬");
  await player.sees(figures);
  expect(player.faults).toEqual([]);
  await context.close();
});

test("two tabs never destroy each other's slots", async ({ player, context, site }) => {
  await player.loadSample("new");
  await saveEveryTurn(player);
  const other = new Player(await context.newPage(), site.address);
  await other.launch();
  await other.tap("读取存档", "读取存档位1", "完成回合", "返回", "完成回合", "放弃", "确定", "存档", "保存存档位1");
  await other.sees("1月下旬");
  await other.tap("存档", "保存存档位3");
  await other.sees("1月下旬");

  await player.page.bringToFront();
  await player.tap("完成回合");
  await player.seesToast("此存档位已在其他页面更新");
  await player.tap("返回", "存档");
  await player.sees("存档位3姓名:张青");
  await player.tap("保存存档位2");
  await player.sees("1月中旬");

  for (const [slot, date] of ["1月下旬", "1月中旬", "1月下旬"].entries()) {
    await other.launch();
    await other.tap("读取存档", `读取存档位${slot + 1}`);
    await other.sees(date);
  }
});

/** Makes one step of the next write fail, once. It runs in the page. */
function sabotage(step) {
  const [owner, method] =
    step === "transaction" ? [IDBDatabase, step] : [IDBObjectStore, step === "get" ? step : "put"];
  const working = owner.prototype[method];
  owner.prototype[method] = function (...args) {
    owner.prototype[method] = working;
    if (step !== "commit") throw new DOMException("Sabotaged", "QuotaExceededError");
    working.apply(this, args).onsuccess = () => this.transaction.abort();
  };
}

test("whichever step of a write fails, it is reported, the old game stays, and a retry works", async ({
  player,
  page,
}) => {
  await player.loadSample("new");
  await player.tap("完成回合", "返回", "存档");
  const other = new Player(await page.context().newPage(), player.address);
  const slotHolds = async (date) => {
    await other.launch();
    await other.tap("读取存档", "读取存档位1");
    await other.sees(date);
    await page.bringToFront();
  };

  await page.bringToFront();
  for (const step of ["transaction", "get", "put", "commit"]) {
    await expect(page.locator(".toast")).toHaveCount(0);
    await page.evaluate(sabotage, step);
    await player.tap("保存存档位1");
    await player.seesToast("存档失败，请重试！");
    await slotHolds("1月上旬");
  }
  await player.tap("保存存档位1");
  await player.sees("完成回合");
  await slotHolds("1月中旬");
});

test("over plain HTTP on a home network the game plays and saves", async ({ site }, info) => {
  const address = site.address.replace("127.0.0.1", "home.test");
  const args = ["--host-resolver-rules=MAP home.test 127.0.0.1", "--no-proxy-server"];
  const { player, context } = await startBrowser(info.outputPath("profile"), address, args);
  expect(await player.page.evaluate(() => isSecureContext)).toBe(false);
  await player.createCharacter();
  await player.tap("关闭", "保存存档位1");
  await player.sees("姓名：张青");
  await player.launch();
  await player.tap("读取存档", "读取存档位1");
  await player.sees("姓名：张青");
  expect(player.faults).toEqual([]);
  await context.close();
});
