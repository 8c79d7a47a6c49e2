// Draws the home-screen icons from the emblem. Their results are kept in `Assets/Icons`.
// Usage: node Tools/make-icons.js

import { readFileSync } from "node:fs";
import { chromium } from "@playwright/test";
import { launchOptions } from "./chromium.js";

const browser = await chromium.launch(launchOptions);
for (const size of [192, 512]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  // The margin is what a launcher may cut off.
  await page.setContent(`<body style="margin:11%;background:#1d1412">${readFileSync("Assets/Icons/emblem.svg")}`);
  await page.screenshot({ path: `Assets/Icons/icon-${size}.png` });
}
await browser.close();
