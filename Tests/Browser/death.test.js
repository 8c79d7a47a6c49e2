import { test } from "./player.js";

test("a life is reviewed and an heir succeeds", async ({ player }) => {
  await player.loadSample("dead-with-heirs");
  await player.look("death");
  await player.tap("回顾人生", "确定");
  await player.closeInterstitial();
  await player.look("life-review");
  await player.tap("返回", "选择继承人");
  await player.look("heirs");
  await player.tapRow(0);
  await player.tap("确定");
  await player.sees("姓名：爱新觉罗长生无极");
  await player.look("main-after-succession");
});

test("a game without an heir ends, and its slot is gone for good", async ({ player }) => {
  await player.loadSample("dead-without-heir");
  await player.look("death-young");
  await player.tap("选择继承人");
  await player.look("heirs-none");
  await player.tap("返回", "结束并删档", "确定");
  await player.seesToast("删档完成！");

  await player.launch();
  await player.tap("读取存档", "读取存档位1");
  await player.seesToast("该档位没有存档！");
});
