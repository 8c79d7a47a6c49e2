import { expect, test } from "./player.js";

/** Opens each panel in turn from the one that is shown, and comes back. */
async function visit(player, panels) {
  for (const [caption, name] of Object.entries(panels)) {
    await player.tap(caption);
    await player.look(`faction-${name}`);
    await player.back();
  }
}

test("a subject's view of the Han", async ({ player }) => {
  await player.loadSample("new");
  await visit(player, { 势力: "subject" });
});

test("a new ruler's first siege", async ({ player }) => {
  await player.loadSample("new-ruler");
  await player.tap("势力");
  await visit(player, { 官吏: "no-officials" });
  await player.tap("军事", "招募裁撤");
  await player.type("人数", "20000");
  await player.tap("招募", "确定", "返回", "攻城");
  await player.look("faction-targets");
  await player.tap("河南");
  await player.look("faction-siege-question");
  await player.tap("确定", "进攻");
  await player.seesToast("进攻成功！");
  await player.back();
  await player.look("faction-siege");
  await player.tap("放弃");
  await player.seesToast("战斗放弃！");
});

test("an empire's overview, lineage and domestic affairs", async ({ player }) => {
  await player.loadSample("empire");
  await player.tap("势力");
  await player.look("faction");
  await visit(player, { 帮助: "help", 郡国: "places" });
  await player.tap("世系");
  await player.look("faction-lineage");
  await visit(player, { 爱新觉罗: "past-ruler" });
  await player.tap("返回", "内政");
  await player.look("faction-domestic");
  await visit(player, { 势力更名: "rename", 更改年号: "era", 钱粮捐献: "donation", 调整赋税: "tax" });
});

test("an empire's army and its five hundred officials", async ({ player }) => {
  await player.loadSample("empire");
  await player.tap("势力", "军事");
  await player.look("faction-army");
  await visit(player, { 招募裁撤: "recruit" });
  await player.tap("兵力调动");
  await player.look("faction-garrisons");
  await visit(player, { 京兆尹: "transfer" });

  await player.tap("返回", "返回", "官吏");
  await player.look("faction-officials");
  expect(await player.window.locator(".card").count()).toBeLessThan(100);
  await player.tap("司马相如");
  await player.look("faction-official");
  await visit(player, { 任命太守: "appointment" });
});
