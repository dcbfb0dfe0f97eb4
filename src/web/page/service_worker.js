// Keeps every file of the page's folder, so that the lesson opens without
// a network once it has been opened from its server. The build fills in
// the folder's files and a cache name made from their content: a new
// version of the folder is a new cache, and the old one goes.
"use strict";

const FILES = @FILES@;
// A cache of its own for each place the folder is served from: two copies
// on one server (or other programs) keep theirs.
const PREFIX = `lurenta ${self.registration.scope} `;
const CACHE = PREFIX + "@VERSION@";

self.addEventListener("install", (event) => {
  // Straight from the server, past the browser's HTTP cache: the files of
  // this version, not of an older one.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || !url.href.startsWith(self.registration.scope)) return;
  // A link's options are the query: every link opens the one page. The
  // folder itself is its index.html.
  const file = url.pathname.endsWith("/") ? new URL("index.html", url).href : url.origin + url.pathname;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(file))
    .then((kept) => kept || fetch(request)));
});
