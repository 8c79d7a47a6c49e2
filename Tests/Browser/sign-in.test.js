import { expect, test } from "./player.js";

test.use({ folder: "build/site-gated" });

async function signIn(player) {
  await player.tap("登录");
  await player.type("昵称", "河东郡安邑县的张家大公子");
  await player.look("sign-in-name");
  await player.tap("登录");
  await player.sees("年满18周岁");
}

test("the gate refuses a minor, lets an adult in, and remembers the name", async ({ player }) => {
  await player.launch();
  await player.look("sign-in");
  await player.back();
  await player.look("sign-in-gate");
  await player.tap("账号登录");
  await signIn(player);
  await player.look("sign-in-age");
  await player.tap("我未成年");
  await player.sees("您是未成年人，无法进入游戏！");
  await player.tap("关闭");

  await signIn(player);
  await player.tap("我已成年");
  await player.seesToast("登录完成！");
  await player.look("sign-in-passed");

  await player.launch();
  await player.tap("我已成年", "我的账号");
  await player.sees("用户名称：河东郡安邑县的张家大公子");
  await player.look("sign-in-account");
  await player.tap("登出", "返回");
  await expect(player.window).toHaveAccessibleName("防沉迷保护");
});
