import { expect, test } from "./player.js";

test("a skipped video earns nothing, and a whole one its reward", async ({ player }) => {
  await player.loadSample("long-names");
  await player.tap("个人", "自动恢复", "切换自动恢复", "确定");
  await player.back();
  await player.tap("切换自动恢复");
  await player.sees("您当前未获得");
  await player.tap("确定");
  await player.watchVideo();
  await player.seesToast("获取自动恢复健康值权限完成！");
});

test("the interstitial, and a banner that gives its strip back", async ({ player, page }) => {
  await player.loadSample("long-names");
  await player.tap("设置", "我要S/L", "确定");
  await player.sees("0秒");
  await player.look("interstitial");
  await player.closeInterstitial();
  await player.sees("新的游戏");

  const height = async () => (await page.locator(".banner-strip").boundingBox()).height;
  expect(await height()).toBe(48);
  await page.getByRole("button", { name: "关闭横幅广告" }).tap();
  await expect.poll(height).toBe(0);
});
