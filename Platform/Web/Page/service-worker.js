// Keeps one whole build for offline play. The site's build puts `BUILD`, its digest and its files, above this line,
// so each new build is a new worker, which fetches everything before it replaces the old one.

const PREFIX = `quorvane ${self.registration.scope} `;
const CACHE = PREFIX + BUILD.digest;

async function install() {
  const cache = await caches.open(CACHE);
  await cache.addAll(BUILD.files.map((file) => new Request(file, { cache: "no-cache" })));
  await self.skipWaiting();
}

async function activate() {
  for (const name of await caches.keys()) {
    if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
}

async function answer(request) {
  const cached = await caches.match(request.url.replace(/index\.html(?=$|[?#])/, ""), {
    cacheName: CACHE,
    ignoreSearch: true,
  });
  return cached ?? fetch(request);
}

self.addEventListener("install", (event) => event.waitUntil(install()));
self.addEventListener("activate", (event) => event.waitUntil(activate()));
self.addEventListener("fetch", (event) => event.respondWith(answer(event.request)));
