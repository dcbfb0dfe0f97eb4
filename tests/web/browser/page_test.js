// The browser edition driven in Debian's Chromium, Firefox ESR and
// WebKitGTK's MiniBrowser with each browser's own input events
// (engines.js; puppeteer-core and WebDriver download no browser).
//   node page_test.js SITE LURENTA PAGE_REFERENCE
// SITE is the folder scripts/web.sh builds, LURENTA the desktop program
// (its --picture is what the canvas must equal), PAGE_REFERENCE the native
// reference of the page's canvas after presses on the map.
// ENGINES=chromium,webkit runs only those engines, ONLY=text only the
// checks whose names hold it. MiniBrowser needs a display. With CI=true
// an engine that is missing fails the run; elsewhere it is left out.
"use strict";

const path = require("path");
const { makeChecks } = require("./checks");
const { ENGINES, siteUrlOf } = require("./engines");
const { references } = require("./references");

const [site, lurenta, pageReference] = process.argv.slice(2).map((p) => path.resolve(p));

async function runEngine(name, checks) {
  const started = Date.now();
  const engine = await ENGINES[name].start(siteUrlOf(site));
  let failed = 0;
  try {
    for (const { name: check, run } of checks.filter((c) => c.engines.includes(name))) {
      try {
        await run(engine);
        console.log(`ok - ${name}: ${check}`);
      } catch (e) {
        ++failed;
        console.log(`FAIL - ${name}: ${check}\n  ${String(e.stack || e).split("\n").slice(0, 12).join("\n  ")}`);
      }
    }
  } finally {
    await engine.close();
  }
  console.log(`${name}: ${((Date.now() - started) / 1000).toFixed(0)} s`);
  return failed;
}

(async () => {
  const refs = references(lurenta, pageReference);
  const checks = makeChecks(site, refs).filter((c) => c.name.includes(process.env.ONLY || ""));
  const wanted = (process.env.ENGINES || Object.keys(ENGINES).join(",")).split(",");
  let failed = 0;
  const leftOut = [];
  try {
    for (const name of wanted) {
      if (!ENGINES[name]) throw new Error(`no engine "${name}" (${Object.keys(ENGINES).join(", ")})`);
      const missing = ENGINES[name].missing();
      if (missing.length) {
        if (process.env.CI === "true") {
          console.log(`FAIL - ${name}: missing ${missing.join(", ")}`);
          ++failed;
        } else {
          leftOut.push(`${name} (missing ${missing.join(", ")})`);
        }
        continue;
      }
      try {
        failed += await runEngine(name, checks);
      } catch (e) {
        ++failed;
        console.log(`FAIL - ${name} did not start: ${String(e.stack || e)}`);
      }
    }
  } finally {
    refs.remove();
  }
  if (leftOut.length) console.log(`Left out: ${leftOut.join("; ")}`);
  console.log(failed ? `${failed} failed` : "all passed");
  process.exit(failed ? 1 : 0);
})();
