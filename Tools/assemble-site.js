// Puts the compiled game, the page and the assets together as a static site.
// Usage: node Tools/assemble-site.js [folder of the compiled game] [folder of the site]

import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, join, relative } from "node:path";
import subsetFont from "subset-font";

const [compiled = "build/web/Platform/Web", site = "build/site"] = process.argv.slice(2);
const TYPEFACE = "node_modules/@fontsource/lxgw-wenkai";

const filesIn = (folder) =>
  readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? filesIn(join(folder, entry.name)) : join(folder, entry.name)))
    .sort();

const digestOf = (contents) =>
  contents
    .reduce((hash, content) => hash.update(content), createHash("sha256"))
    .digest("hex")
    .slice(0, 16);

/** Printable ASCII and every character of a string literal of the game. The system font draws what players type. */
function gameCharacters() {
  const sources = ["Scripts", "Scene", "Services"].filter((folder) => existsSync(folder)).flatMap(filesIn);
  const literals = sources.flatMap((file) => readFileSync(file, "utf8").match(/"(?:\\.|[^"\\\n])*"/g) ?? []);
  const ascii = Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i));
  return [...new Set([...ascii, ...literals.join("")])].sort().join("");
}

/** Cutting takes seconds, so a cut is kept until the characters change. */
async function cutTypeface() {
  const characters = gameCharacters();
  const cut = `build/typeface/${digestOf([characters, readFileSync(`${TYPEFACE}/package.json`)])}.woff2`;
  if (!existsSync(cut)) {
    const whole = readFileSync(`${TYPEFACE}/files/lxgw-wenkai-latin-500-normal.woff`);
    mkdirSync("build/typeface", { recursive: true });
    writeFileSync(cut, await subsetFont(whole, characters, { targetFormat: "woff2" }));
  }
  return cut;
}

rmSync(site, { recursive: true, force: true });
for (const [from, to] of [
  ["Platform/Web/Page", "."],
  [`${compiled}/quorvane.js`, "quorvane.js"],
  [`${compiled}/quorvane.wasm`, "quorvane.wasm"],
  ["Assets/style.css", "style.css"],
  ["Assets/Icons", "icons"],
  ["Assets/Sounds", "sounds"],
  [await cutTypeface(), "typeface.woff2"],
  [`${TYPEFACE}/LICENSE`, "typeface-license.txt"],
]) {
  cpSync(from, join(site, to), { recursive: true });
}

const texts = Object.fromEntries(
  filesIn("Assets/Text").map((file) => [basename(file, ".txt"), readFileSync(file, "utf8")]),
);
writeFileSync(
  join(site, "build.js"),
  `export const WASM_SIZE = ${statSync(join(site, "quorvane.wasm")).size};\nexport const TEXTS = ${JSON.stringify(texts)};\n`,
);

const worker = join(site, "service-worker.js");
const files = filesIn(site).filter((file) => file !== worker);
const build = {
  digest: digestOf(files.map((file) => readFileSync(file))),
  files: files.map((file) => `./${relative(site, file)}`.replace("index.html", "")),
};
writeFileSync(worker, `const BUILD = ${JSON.stringify(build)};\n\n${readFileSync(worker)}`);
