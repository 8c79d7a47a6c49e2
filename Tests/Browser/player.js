// Plays the real site as a person does, with the same words as the native tests' player.

import { readFileSync } from "node:fs";
import { test as base, expect } from "@playwright/test";
import axe from "axe-core";
import { serve } from "../../Tools/serve.js";

export { expect };

export class Player {
  /** Console errors, uncaught errors, and requests that left the site. */
  faults = [];

  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.window = page.locator(".window:not([inert])");
    page.on("console", (message) => message.type() === "error" && this.faults.push(message.text()));
    page.on("pageerror", (error) => this.faults.push(error.message));
    page.on("request", (request) => request.url().startsWith(address) || this.faults.push(request.url()));
  }

  async launch() {
    await this.page.goto(this.address);
    await expect(this.window).toBeVisible();
  }

  /** Starts from one of the games in `Tests/Saves`, loaded from slot 1. */
  async loadSample(name) {
    await this.putSample(name);
    await this.launch();
    await this.tap("读取存档", "读取存档位1");
  }

  async putSample(name) {
    await this.launch();
    await this.page.evaluate(
      async (base64) => {
        const storage = await (await import("./storage.js")).Storage.open();
        storage.claim("Config/save_1");
        await storage.change(
          0,
          "Config/save_1",
          Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)),
        );
      },
      readFileSync(`build/saves/${name}`, "base64"),
    );
  }

  /** Taps each in turn: the first button with that name or, failing that, the first whose name contains it. */
  async tap(...captions) {
    for (const name of captions) {
      const loosely = this.window.getByRole("button", { name });
      const exactly = this.window.getByRole("button", { name, exact: true });
      await loosely.first().waitFor();
      await ((await exactly.count()) ? exactly : loosely).first().tap();
      await this.painted();
    }
  }

  /** Counts from the first row that is drawn. */
  async tapRow(row) {
    await this.window.locator(".list button").nth(row).tap();
    await this.painted();
  }

  async type(label, text) {
    await this.window.getByRole("textbox", { name: label, exact: true }).fill(text);
    await this.painted();
  }

  async choose(label, option) {
    await this.window.getByRole("combobox", { name: label, exact: true }).selectOption({ label: option });
    await this.painted();
  }

  async back() {
    await this.page.keyboard.press("Escape");
    await this.painted();
  }

  /** Sits through the rewarded video that is playing. */
  async watchVideo() {
    await this.sees("激励视频");
    await expect(this.window).not.toContainText("激励视频");
  }

  /** Sits through the interstitial that is showing, and closes it. */
  async closeInterstitial() {
    await this.sees("过场广告");
    await this.tap("关闭");
  }

  /** From the start screen to the start notice, which lies over the save panel. */
  async createCharacter() {
    await this.tap("新的游戏");
    await this.type("姓氏", "张");
    await this.type("名称", "青");
    await this.choose("家境", "平平常常");
    await this.choose("擅长", "擅长学识");
    await this.tap("旗号同步姓氏", "选择本籍", "河东", "确定", "完成创建", "确定");
  }

  sees(text) {
    return expect(this.window).toContainText(text);
  }

  seesToast(text) {
    return expect(this.page.locator(".toasts")).toContainText(text);
  }

  /** Keeps a screenshot in `build/screenshots`, and fails on what a player with a small phone would stumble over. */
  async look(name) {
    await this.page.evaluate(() => document.fonts.ready);
    await this.page.screenshot({
      path: `build/screenshots/${name}.png`,
      style: ".toasts { display: none !important }",
    });
    expect.soft(await this.page.evaluate(layoutFaults), `the layout of ${name}`).toEqual([]);
    if (!(await this.page.evaluate(() => "axe" in window))) await this.page.evaluate(axe.source);
    expect.soft(await this.page.evaluate(accessibilityFaults), `the accessibility of ${name}`).toEqual([]);
  }

  painted() {
    return this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  }
}

function layoutFaults() {
  const faults = [];
  const live = ":is(.window:not([inert]), .banner-strip)";
  const name = (element) => element.ariaLabel ?? element.textContent.slice(0, 30);
  for (const element of document.querySelectorAll(`${live} :is(button, input, select)`)) {
    const { width, height } = element.getBoundingClientRect();
    if (Math.min(width, height) < 47.9) faults.push(`too small to tap: ${name(element)}`);
  }
  for (const element of document.querySelectorAll(`${live} :is(.text, .box, .scroll, button)`)) {
    if (element.scrollWidth > element.clientWidth + 1) faults.push(`too wide: ${name(element)}`);
    const scrolls = element.matches(".scroll");
    if (!scrolls && element.scrollHeight > element.clientHeight + 4) faults.push(`too tall: ${name(element)}`);
  }
  // A text may wrap, but never in the middle of a figure.
  for (const element of document.querySelectorAll(`${live} :is(.text, .text b)`)) {
    for (const node of [...element.childNodes].filter((child) => child instanceof Text)) {
      for (const figure of node.data.matchAll(/\d+/g)) {
        const range = new Range();
        range.setStart(node, figure.index);
        range.setEnd(node, figure.index + figure[0].length);
        if (range.getClientRects().length > 1) faults.push(`figure split: ${node.data}`);
      }
    }
  }
  return faults;
}

// A toast may fade in or go while it is being measured.
async function accessibilityFaults() {
  const { violations } = await window.axe.run({ exclude: ["[inert]", ".toast"] }, { resultTypes: ["violations"] });
  return violations
    .filter(({ impact }) => impact === "serious" || impact === "critical")
    .flatMap(({ id, nodes }) => nodes.map(({ html }) => `${id}: ${html.slice(0, 120)}`));
}

export const test = base.extend({
  /** The folder that is served. */
  folder: ["build/site", { option: true }],
  site: async ({ folder }, use) => {
    const server = await serve(folder);
    const stop = () => {
      server.close();
      server.closeAllConnections();
    };
    await use({ address: `http://127.0.0.1:${server.address().port}/`, stop });
    stop();
  },
  player: async ({ page, site }, use) => {
    const player = new Player(page, site.address);
    await use(player);
    expect(player.faults).toEqual([]);
  },
});
