// Serves a folder as a static site.
// Usage: node Tools/serve.js [--lan] [--port N]

import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { extname, join, posix } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const TYPES = {
  ".css": "text/css",
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".ogg": "audio/ogg",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".txt": "text/plain; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".woff2": "font/woff2",
};

/** Resolves to the listening server. Port 0 takes any free one. */
export function serve(folder, { host = "127.0.0.1", port = 0 } = {}) {
  const server = createServer(async (request, response) => {
    try {
      // Normalised from the root, a path can't climb out of the folder.
      const path = posix.join("/", new URL(request.url, "http://site").pathname).replace(/\/$/, "/index.html");
      const body = await readFile(join(folder, path));
      const type = TYPES[extname(path)] ?? "application/octet-stream";
      response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-cache" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => server.on("error", reject).listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { lan: { type: "boolean" }, port: { type: "string" } } });
  const server = await serve("build/site", {
    host: values.lan ? "0.0.0.0" : undefined,
    port: Number(values.port ?? 8080),
  });
  const { port } = server.address();
  console.log(`Quorvane2 is at http://localhost:${port}/`);
  for (const { family, internal, address } of values.lan ? Object.values(networkInterfaces()).flat() : []) {
    if (family === "IPv4" && !internal) console.log(`On a phone in this network: http://${address}:${port}/`);
  }
}
