// Served over HTTP(S), the page keeps its files for use without a network
// (service_worker.js). Opened as a file, or where the browser offers no
// service workers (plain HTTP to another machine), it works as it is.
"use strict";

if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register("service_worker.js").catch(() => {});
}
