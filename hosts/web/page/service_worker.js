// Keeps one whole build for playing offline. A bundle is a folder named for its contents, so a new
// build fetches only the bundles that changed, and takes over only once it has them all.

const BUNDLES = JSON.parse(`@BUNDLES@`); // the files of each folder
const GAME = "@GAME@"; // which keeps a copy of the page and of its manifest
const PATIENCE_MILLISECONDS = 3000;
const SCOPE = registration.scope;

async function store() {
  for (const [folder, files] of Object.entries(BUNDLES)) {
    const cache = await caches.open(SCOPE + folder);
    if ((await cache.keys()).length === files.length) continue;
    await cache.addAll(files.map((file) => new Request(`${folder}/${file}`, { cache: "force-cache" })));
  }
  await skipWaiting();
}

async function dropOlderBuilds() {
  for (const name of await caches.keys()) {
    if (name.startsWith(SCOPE) && !(name.slice(SCOPE.length) in BUNDLES)) await caches.delete(name);
  }
  await clients.claim();
}

const kept = (request) => caches.match(request, { ignoreVary: true });

// The newest page (or manifest) if the network answers promptly, and otherwise the one that is kept.
async function openNewest(request, file) {
  const newest = fetch(request.url, { cache: "no-cache", redirect: "manual" });
  const tooSlow = new Promise((resolve) => setTimeout(resolve, PATIENCE_MILLISECONDS));
  const response = await Promise.race([newest.catch(() => null), tooSlow]);
  return response?.ok ? response : (await kept(`${GAME}/${file}`)) ?? newest;
}

addEventListener("install", (event) => event.waitUntil(store()));
addEventListener("activate", (event) => event.waitUntil(dropOlderBuilds()));
addEventListener("fetch", (event) => {
  const { request } = event;
  if (!request.url.startsWith(SCOPE)) return;
  const path = request.url.slice(SCOPE.length).split(/[?#]/)[0];
  if (path === "" || path === "index.html" || path === "manifest.webmanifest") {
    event.respondWith(openNewest(request, path || "index.html"));
  } else if (path.split("/")[0] in BUNDLES) {
    event.respondWith(kept(request).then((response) => response ?? fetch(request)));
  }
});
