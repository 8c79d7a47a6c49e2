import { defineConfig } from "@playwright/test";
import { launchOptions } from "../../Tools/chromium.js";

export default defineConfig({
  outputDir: "../../build/browser-results",
  fullyParallel: true,
  workers: Number(process.env.BROWSER_WORKERS ?? 4),
  timeout: 180_000,
  expect: { timeout: 20_000 },
  reporter: "list",
  use: {
    launchOptions,
    actionTimeout: 20_000,
    // The smallest phone that the game is made for.
    viewport: { width: 360, height: 640 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    locale: "zh-CN",
    screenshot: "only-on-failure",
  },
});
