// The browser edition in Debian's Chromium, headless, driven with the
// browser's own input events (puppeteer-core; it downloads no browser).
//   node page_test.js SITE LURENTA PAGE_REFERENCE
// SITE is the folder scripts/web.sh builds, LURENTA the desktop program
// (its --picture is what the canvas must equal), PAGE_REFERENCE the native
// reference of the page's canvas after presses on the map.
"use strict";

const assert = require("assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const [site, lurenta, pageReference] = process.argv.slice(2).map((p) => path.resolve(p));
const WIDTH = 650, HEIGHT = 522;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "lurenta-page-"));
const pageUrl = pathToFileURL(path.join(site, "index.html")).href;

// ---- What the canvas must hold ------------------------------------------

// `lurenta --picture` for these options, as canvas bytes: in German, or in
// the language LANG names.
function commandLinePicture(options, lang = "C.UTF-8") {
  const png = path.join(scratch, "picture.png");
  const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LANG: lang };
  for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete env[name];
  execFileSync(lurenta, ["--picture", png, ...options], { env });
  return execFileSync("convert", [png, "-depth", "8", "rgba:-"], { maxBuffer: 1 << 24 });
}

// The native page after start-up and these commands: bytes and field texts.
function nativePage(commands) {
  const out = path.join(scratch, "reference.rgba");
  const lines = execFileSync(pageReference, [out, ...commands]).toString().split("\n");
  return { bytes: fs.readFileSync(out), w1: lines[0], w2: lines[1], message: lines[2] };
}

function differingPixels(actual, expected) {
  let count = 0, first = null;
  for (let i = 0; i < WIDTH * HEIGHT; ++i) {
    if (actual.readUInt32LE(i * 4) !== expected.readUInt32LE(i * 4)) {
      if (!count) first = [i % WIDTH, Math.floor(i / WIDTH)];
      ++count;
    }
  }
  return count ? `${count} pixels differ, the first at (${first})` : "";
}

function assertSamePicture(actual, expected, what) {
  assert.strictEqual(expected.length, WIDTH * HEIGHT * 4, `${what}: the reference has the wrong size`);
  const difference = differingPixels(actual, expected);
  assert.strictEqual(difference, "", `${what}: ${difference}`);
}

// ---- The page ---------------------------------------------------------------

async function canvasBytes(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("lesson");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// The languages the browser asks for: a school's device in Germany,
// unless a check says otherwise.
async function askForLanguages(page, languages = ["de-DE", "de"]) {
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, "languages", { get: () => languages });
    Object.defineProperty(navigator, "language", { get: () => languages[0] });
  }, languages);
}

async function openPage(browser, query = "", options = {}) {
  const page = await browser.newPage();
  if (options.viewport) await page.setViewport(options.viewport);
  await askForLanguages(page, options.languages);
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.errors = errors;
  await page.goto((options.base || pageUrl) + query);
  // The page in front: a page behind others is hidden and draws nothing.
  await page.bringToFront();
  await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 10000, polling: 50 });
  return page;
}

// A whole screen point inside canvas pixel (x, y): touch points are
// whole CSS pixels.
async function screenPointOf(page, x, y) {
  return page.evaluate((x, y) => {
    const canvas = document.getElementById("lesson");
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    const inside = (start, at) => Math.ceil(start + at * scale) + Math.floor((scale - 1) / 2);
    return { x: inside(box.left, x), y: inside(box.top, y) };
  }, x, y);
}

async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(text);
}

// The mouse pressed on canvas pixel `from`, moved to `to` in `moves`
// steps, each awaited as a hand moves, and released there.
async function dragWithMouse(page, from, to, moves = 10) {
  const start = await screenPointOf(page, ...from), end = await screenPointOf(page, ...to);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(end.x, end.y, { steps: moves });
  await page.mouse.up();
}

// The distance fields as numbers.
async function distancesShown(page) {
  return page.evaluate(() => ["w1", "w2"].map((id) => Number(document.getElementById(id).value.replace(",", "."))));
}

async function valuesLine(page) {
  // The band of the step's line of values: it changes with every frame.
  return page.evaluate(() => {
    const data = document.getElementById("lesson").getContext("2d").getImageData(200, 0, 450, 220).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + data[i + 1] * 7) >>> 0;
    return hash;
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- The checks -------------------------------------------------------------

const checks = [];
const check = (name, run) => checks.push({ name, run });

check("a link opens the picture the command line makes", async (browser) => {
  const cases = [
    ["", []],
    ["?w1=1,50&w2=2,25&steps=16&step=3", ["--w1", "1,50", "--w2", "2,25", "--steps", "16", "--step", "3"]],
    ["?w1=1.5&w2=2,25&step=17", ["--w1", "1.5", "--w2", "2,25", "--step", "17"]],
    ["?w1=1e12&w2=-1e12&steps=4&step=2", ["--w1", "1e12", "--w2", "-1e12", "--steps", "4", "--step", "2"]],
    ["?w1=1,00&w2=3,00&step=1", ["--w1", "1,00", "--w2", "3,00", "--step", "1"]],
    ["?w1=%202,75%20&steps=12", ["--w1", " 2,75 ", "--steps", "12"]],
    ["?phase2=90&amplitude2=0.5&lines=1&field=1", ["--phase2", "90", "--amplitude2", "0.5", "--lines", "--field"]],
    // "lines=0" is off; "field" with no value is on.
    ["?w1=2,10&steps=16&step=5&phase2=-180&amplitude2=0&lines=0&field",
     ["--w1", "2,10", "--steps", "16", "--step", "5", "--phase2", "-180", "--amplitude2", "0", "--field"]],
    // The slit arrangements: the far screen and the values in the page's words.
    ["?slits=5&slit-width=0,5&angle=12.5&step=2",
     ["--slits", "5", "--slit-width", "0,5", "--angle", "12.5", "--step", "2"]],
    ["?slits=2&grating=1&spacing=3&angle=-33,33", ["--slits", "2", "--grating", "--spacing", "3", "--angle", "-33,33"]],
    ["?slits=1&slit-width=3&angle=-20", ["--slits", "1", "--slit-width", "3", "--angle", "-20"]],
  ];
  for (const [query, options] of cases) {
    const page = await openPage(browser, query);
    assertSamePicture(await canvasBytes(page), commandLinePicture(options), `link "${query}"`);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  }
});

check("typed texts, arrows and the step choice draw what the command line draws", async (browser) => {
  const cases = [
    { name: "typed 2,5", does: (p) => typeInto(p, "#w1", "2,5"), options: ["--w1", "2,5"] },
    { name: "typed 1.75", does: (p) => typeInto(p, "#w2", "1.75"), options: ["--w2", "1.75"] },
    {
      name: "arrow up three times",
      does: async (p) => { for (let i = 0; i < 3; ++i) await p.click("#w2-up"); },
      options: ["--w2", "1,03"],
    },
    {
      name: "16 steps, then step twice more",
      does: async (p) => { await p.click('input[name="steps"][value="16"]'); await p.click("#step"); await p.click("#step"); },
      options: ["--steps", "16", "--step", "3"],
    },
  ];
  for (const c of cases) {
    const page = await openPage(browser);
    await c.does(page);
    await page.click("#step");
    const step = c.options.includes("--step") ? [] : ["--step", "1"];
    assertSamePicture(await canvasBytes(page), commandLinePicture([...c.options, ...step]), c.name);
    await page.close();
  }
});

check("a text that is no number gets the German message and changes nothing", async (browser) => {
  const page = await openPage(browser);
  const before = await canvasBytes(page);
  await typeInto(page, "#w1", "abc");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => document.getElementById("message").open, { timeout: 5000, polling: 50 });
  const text = await page.$eval("#message-text", (e) => e.textContent);
  assert.strictEqual(text, "'abc' ist kein gültiger Gleitkommawert");
  assertSamePicture(await canvasBytes(page), before, "after the message");
  assert.strictEqual(await page.$eval("#w2", (e) => e.value), "1,00");
  // Markup typed into a field stays text.
  await page.click("#message-ok");
  await typeInto(page, "#w2", "<b>x</b>");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => document.getElementById("message").open, { timeout: 5000, polling: 50 });
  assert.strictEqual(await page.$eval("#message-text", (e) => e.textContent), "'<b>x</b>' ist kein gültiger Gleitkommawert");
  assert.strictEqual(await page.$eval("#message-text", (e) => e.children.length), 0);
  await page.keyboard.press("Enter");
  assert.strictEqual(await page.$eval("#message", (e) => e.open), false);
  await page.close();
});

check("the map's layers and source 2's settings draw what the command line draws", async (browser) => {
  const page = await openPage(browser);
  await page.click("#lines");
  await page.click("#field");
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--lines", "--field"]), "both boxes ticked");
  await page.click("#sources");
  assert.deepStrictEqual(await page.evaluate(() => [document.getElementById("sources-dialog").open,
                                                    document.getElementById("phase2").value,
                                                    document.getElementById("amplitude2").value]), [true, "0", "1,00"]);
  // A value the lesson refuses is named, and nothing changes.
  const before = await canvasBytes(page);
  await typeInto(page, "#phase2", "200");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("message").open, { timeout: 5000, polling: 50 });
  assert.strictEqual(await page.$eval("#message-text", (e) => e.textContent),
                     "„200“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein");
  await page.click("#message-ok");
  assert.strictEqual(await page.$eval("#sources-dialog", (e) => e.open), true, "the dialog stays open to correct it");
  assertSamePicture(await canvasBytes(page), before, "after the refusal");
  // OK takes both, the amplitude with a point or a comma.
  await typeInto(page, "#phase2", "90");
  await typeInto(page, "#amplitude2", "0.5");
  await page.click("#sources-ok");
  assert.strictEqual(await page.$eval("#sources-dialog", (e) => e.open), false);
  // The settings start the panel again at step 0, cleared as after any
  // command: with a frame two pixels wide, where the command line's start
  // picture has start-up's first, one pixel wide. From the first "step"
  // on both are the same lesson.
  await page.click("#step");
  const options = ["--phase2", "90", "--amplitude2", "0.5", "--step", "1"];
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--lines", "--field", ...options]), "sources set");
  // Cancel keeps the settings.
  await page.click("#sources");
  assert.strictEqual(await page.$eval("#amplitude2", (e) => e.value), "0,50");
  await typeInto(page, "#amplitude2", "2");
  await page.click("#sources-cancel");
  await page.click("#field");
  await page.click("#lines");
  assertSamePicture(await canvasBytes(page), commandLinePicture(options), "both boxes cleared, then Cancel");
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

check("a click and a tap on the map set P as the window does", async (browser) => {
  const cases = [
    { point: [120, 60], tap: false },
    { point: [40, 150], tap: true },
    { point: [199, 0], tap: false },
  ];
  for (const { point, tap } of cases) {
    const page = await openPage(browser, "", tap ? { viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true } } : {});
    const at = await screenPointOf(page, ...point);
    if (tap) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
    const expected = nativePage(["pick", String(point[0]), String(point[1])]);
    assertSamePicture(await canvasBytes(page), expected.bytes, `${tap ? "tap" : "click"} at (${point})`);
    assert.strictEqual(await page.$eval("#w1", (e) => e.value), expected.w1);
    assert.strictEqual(await page.$eval("#w2", (e) => e.value), expected.w2);
    await page.close();
  }
});

check("dragging P with the mouse: P follows to where the mouse is let go, and stays where it can stand", async (browser) => {
  const cases = [
    { name: "within the map", from: [120, 60], to: [60, 150] },
    { name: "out over the values and the panel", from: [150, 100], to: [320, 240] },
    { name: "back to where it was pressed", from: [20, 20], to: [20, 20], via: [90, 30] },
  ];
  for (const c of cases) {
    const page = await openPage(browser);
    if (c.via) {
      const via = await screenPointOf(page, ...c.via), end = await screenPointOf(page, ...c.to);
      const start = await screenPointOf(page, ...c.from);
      await page.mouse.move(start.x, start.y);
      await page.mouse.down();
      await page.mouse.move(via.x, via.y, { steps: 5 });
      await page.mouse.move(end.x, end.y, { steps: 5 });
      await page.mouse.up();
    } else {
      await dragWithMouse(page, c.from, c.to);
    }
    const expected = nativePage(["pick", ...c.from.map(String), "drag", ...c.to.map(String)]);
    assertSamePicture(await canvasBytes(page), expected.bytes, c.name);
    assert.deepStrictEqual([await page.$eval("#w1", (e) => e.value), await page.$eval("#w2", (e) => e.value)],
                           [expected.w1, expected.w2], c.name);
    for (const w of await distancesShown(page)) assert.ok(w >= 1 && w <= 3, `${c.name}: a distance of ${w}`);
    await page.close();
  }
  // Moves faster than the screen's frames, and the button let go at once:
  // P ends where the mouse was let go.
  const page = await openPage(browser);
  const start = await screenPointOf(page, 100, 100);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  const points = await Promise.all(Array.from({ length: 20 }, (_, i) => screenPointOf(page, 100 + 4 * i, 100 - 3 * i)));
  await Promise.all([...points.map((p) => page.mouse.move(p.x, p.y)), page.mouse.up()]);
  assertSamePicture(await canvasBytes(page), nativePage(["pick", "100", "100", "drag", "176", "43"]).bytes,
                    "moves faster than frames");
  await page.close();
});

check("dragging P with a finger: the page does not scroll away under it", async (browser) => {
  const page = await openPage(browser, "", { viewport: { width: 1024, height: 600, hasTouch: true, isMobile: true } });
  const from = [60, 60], to = [150, 170];
  const start = await screenPointOf(page, ...from), end = await screenPointOf(page, ...to);
  await page.touchscreen.touchStart(start.x, start.y);
  for (let i = 1; i <= 10; ++i)
    await page.touchscreen.touchMove(start.x + ((end.x - start.x) * i) / 10, start.y + ((end.y - start.y) * i) / 10);
  await page.touchscreen.touchEnd();
  assert.strictEqual(await page.evaluate(() => window.scrollY), 0, "the page scrolled");
  const expected = nativePage(["pick", ...from.map(String), "drag", ...to.map(String)]);
  assertSamePicture(await canvasBytes(page), expected.bytes, "finger drag");
  // A tap where P cannot stand, the finger wobbling by a few CSS pixels:
  // still a tap, P where the finger came down.
  const tap = await screenPointOf(page, 10, 50);
  await page.touchscreen.touchStart(tap.x, tap.y);
  await page.touchscreen.touchMove(tap.x + 3, tap.y + 2);
  await page.touchscreen.touchEnd();
  assertSamePicture(await canvasBytes(page),
                    nativePage(["pick", ...from.map(String), "drag", ...to.map(String), "pick", "10", "50"]).bytes,
                    "a wobbling tap");
  await page.close();
});

check('"lauf" runs on the page\'s timers and "stop" stops it', async (browser) => {
  const page = await openPage(browser);
  const seen = new Set([await valuesLine(page)]);
  await page.click("#lauf");
  const started = Date.now();
  while (seen.size < 4 && Date.now() - started < 5000) {
    seen.add(await valuesLine(page));
    await sleep(20);
  }
  assert.ok(seen.size >= 4, `the run drew ${seen.size - 1} steps in 5 s`);
  // The page answers while it runs.
  assert.strictEqual(await page.evaluate(() => 6 * 7), 42);
  await page.click("#stop");
  await sleep(600);
  const stopped = await canvasBytes(page);
  await sleep(600);
  assertSamePicture(await canvasBytes(page), stopped, "after stop");
  await page.close();
});

check("a hidden tab draws nothing, and its run goes on when it is seen again", async (browser) => {
  const page = await openPage(browser, "?steps=16");
  await page.click("#lauf");
  await sleep(300);
  const other = await browser.newPage();
  await other.bringToFront();
  assert.strictEqual(await page.evaluate(() => document.visibilityState), "hidden");
  await sleep(300);
  const hidden = await canvasBytes(page);
  await sleep(1200);
  assertSamePicture(await canvasBytes(page), hidden, "while hidden");
  await other.close();
  await page.bringToFront();
  const before = await valuesLine(page);
  const started = Date.now();
  while ((await valuesLine(page)) === before) {
    assert.ok(Date.now() - started < 5000, "the run did not go on");
    await sleep(50);
  }
  await page.click("#stop");
  await page.close();
});

check("full screen with the presentation keys", async (browser) => {
  const page = await openPage(browser);
  await page.click("#fullscreen");
  // The key line shows once the page is told it is full screen.
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById("stage") &&
                                   !document.getElementById("keys").hidden, { timeout: 5000, polling: 50 });
  await page.keyboard.press("3");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press(" ");
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "2"]), "keys 3, Right, space");
  await page.keyboard.press("ArrowLeft");
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "1"]), "key Left");
  await page.keyboard.press("l");
  await page.keyboard.press("W");
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "1", "--lines", "--field"]),
                    "keys L and W");
  assert.deepStrictEqual(await page.evaluate(() => [document.getElementById("lines").checked,
                                                    document.getElementById("field").checked]), [true, true]);
  await page.keyboard.press("L");
  await page.keyboard.press("w");
  assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "1"]), "L and W again");
  await page.keyboard.press("ArrowUp");
  assert.strictEqual(await page.$eval("#w2", (e) => e.value), "1,01");
  await page.keyboard.press("ArrowDown");
  assert.strictEqual(await page.$eval("#w2", (e) => e.value), "1,00");
  const before = await valuesLine(page);
  await page.keyboard.press("Enter");
  const started = Date.now();
  while ((await valuesLine(page)) === before) {
    assert.ok(Date.now() - started < 5000, "Enter started no run");
    await sleep(50);
  }
  await page.keyboard.press("s");
  await sleep(600);
  const stopped = await canvasBytes(page);
  await sleep(500);
  assertSamePicture(await canvasBytes(page), stopped, "after S");
  await page.keyboard.press("b");
  assert.strictEqual(await page.$eval("#blank", (e) => e.hidden), false);
  await page.keyboard.press("b");
  assert.strictEqual(await page.$eval("#blank", (e) => e.hidden), true);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.fullscreenElement, { timeout: 5000, polling: 50 });
  await page.close();
});

check('"Link kopieren" copies a link that opens the same picture (served)', async (browser) => {
  const server = http.createServer((request, response) => {
    const file = path.join(site, decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".png": "image/png", ".bmp": "image/bmp" };
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  try {
    await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await openPage(browser, "", { base: origin + "/index.html" });
    await page.click("#w1-up");
    await page.click('input[name="steps"][value="4"]');
    await page.click("#lines");
    await page.click("#step");
    await page.click("#link");
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.strictEqual(link, `${origin}/index.html?w1=1,01&w2=1,00&steps=4&step=1&lines=1`);
    const shown = await canvasBytes(page);
    const opened = await openPage(browser, "", { base: link });
    assertSamePicture(await canvasBytes(opened), shown, "the copied link");
    await opened.close();
    await page.close();
  } finally {
    server.close();
  }
});

check("opened as a file with the network off: no request leaves the page", async (browser) => {
  const page = await browser.newPage();
  await askForLanguages(page);
  const foreign = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (/^(file|data|blob):/.test(request.url())) request.continue();
    else {
      foreign.push(request.url());
      request.abort();
    }
  });
  await page.setOfflineMode(true);
  const times = [];
  for (let i = 0; i < 5; ++i) {
    await page.goto(pageUrl);
    await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 10000, polling: 50 });
    times.push(await page.evaluate(() => window.lurentaFirstPicture));
  }
  assert.deepStrictEqual(foreign, []);
  assertSamePicture(await canvasBytes(page), commandLinePicture([]), "offline");
  times.sort((a, b) => a - b);
  console.log(`  from opening the file to the first picture: median ${times[2].toFixed(0)} ms, slowest ${times[4].toFixed(0)} ms`);
  assert.ok(times[2] < 1000, `the first picture took ${times[2]} ms`);
  await page.close();
});

check("on a tablet every control is labelled, 44 pixels large, and in a sensible Tab order", async (browser) => {
  const page = await openPage(browser, "", { viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true } });
  const controls = await page.evaluate(() =>
    [...document.querySelectorAll("#controls button, #controls input, #controls select")].map((e) => {
      const target = e.type === "radio" || e.type === "checkbox" ? e.closest("label") : e;
      const box = target.getBoundingClientRect();
      return { id: e.id || e.value, width: box.width, height: box.height };
    }));
  for (const c of controls) assert.ok(c.width >= 44 && c.height >= 44, `${c.id} is ${c.width} x ${c.height}`);
  await page.tap("#sources");
  const settings = await page.evaluate(() =>
    [...document.querySelectorAll("#sources-dialog input, #sources-dialog button")].map((e) => {
      const box = e.getBoundingClientRect();
      return { id: e.id, width: box.width, height: box.height };
    }));
  for (const c of settings) assert.ok(c.width >= 44 && c.height >= 44, `${c.id} is ${c.width} x ${c.height}`);
  const dialogNames = [];
  for (let i = 0; i < 4; ++i) {
    const focused = await page.evaluateHandle(() => document.activeElement);
    const node = await page.accessibility.snapshot({ root: focused, interestingOnly: false });
    dialogNames.push(node ? `${node.role}:${node.name}` : "?");
    await page.keyboard.press("Tab");
  }
  assert.deepStrictEqual(dialogNames, ["spinbutton:Phasenverschiebung der Quelle 2", "textbox:Amplitude der Quelle 2",
                                       "button:OK", "button:Abbrechen"]);
  await page.keyboard.press("Escape");
  assert.strictEqual(await page.$eval("#sources-dialog", (e) => e.open), false);
  const names = [];
  await page.focus("#w1");
  for (let i = 0; i < 21; ++i) {
    const focused = await page.evaluateHandle(() => document.activeElement);
    const node = await page.accessibility.snapshot({ root: focused, interestingOnly: false });
    names.push(node ? `${node.role}:${node.name}` : "?");
    await page.keyboard.press("Tab");
  }
  const expected = [
    "textbox:Entfernung 1", "button:Entfernung 1 vergrößern", "button:Entfernung 1 verkleinern",
    "textbox:Entfernung 2", "button:Entfernung 2 vergrößern", "button:Entfernung 2 verkleinern",
    "button:step", "button:lauf", "button:stop", "radio:8 Schritte",
    "slider:Pause zwischen zwei Bildern in Millisekunden.",
    "button:Vollbild", "combobox:Maßstab:", "button:Bild speichern", "button:Bild kopieren", "button:Link kopieren",
    "checkbox:Maxima und Minima", "checkbox:Wellenfeld", "button:Quellen …",
    "button:Info",
  ];
  assert.deepStrictEqual(names.slice(0, expected.length), expected);
  await page.close();
});

// A slit arrangement's lines of values in the window's English words too,
// and a press on the curve choosing P's direction as the command line's
// --angle does.
check("a slit arrangement in English, its direction chosen on the curve", async (browser) => {
  const page = await openPage(browser, "?slits=5&slit-width=0,5&angle=12,5", { languages: ["en-GB", "en"] });
  const options = ["--slits", "5", "--slit-width", "0,5"];
  assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--angle", "12,5"], "en_US.UTF-8"),
                    "the English slit picture");
  // The curve is 329 columns from the panel's x = 310 on, -90° to 90°:
  // column 219 stands for 180 * 219 / 328 - 90 = 30,18°.
  const box = await page.$eval("#lesson", (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / c.width };
  });
  await page.mouse.click(box.left + (310 + 219 + 0.5) * box.scale, box.top + (222 + 150 + 0.5) * box.scale);
  assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--angle", "30,18"], "en_US.UTF-8"),
                    "P at the column pressed");
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});

check("in English where the browser asks for it, with the window's English texts", async (browser) => {
  const page = await openPage(browser, "?w1=1,50&steps=12&step=2&phase2=-45&amplitude2=1,5",
                             { languages: ["en-GB", "en"] });
  const sources = ["--phase2", "-45", "--amplitude2", "1,5"];
  assertSamePicture(await canvasBytes(page),
                    commandLinePicture(["--w1", "1,50", "--steps", "12", "--step", "2", ...sources], "en_US.UTF-8"),
                    "the English picture");
  const texts = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    run: document.getElementById("lauf").textContent,
    distances: document.querySelector("#distances legend").textContent,
    steps: document.querySelector('input[value="16"]').parentElement.textContent.trim(),
    up: document.getElementById("w1-up").getAttribute("aria-label"),
    w1: document.getElementById("w1").value,
    info: document.getElementById("information-title").textContent,
    field: document.getElementById("field").parentElement.textContent.trim(),
    sources: document.getElementById("sources").textContent,
  }));
  assert.deepStrictEqual(texts, {
    lang: "en", run: "run", distances: "Distances", steps: "16 steps", up: "Increase Distance 1",
    w1: "1.50", info: "About the program", field: "Wave field", sources: "Sources …",
  });
  // Source 2's settings with a decimal point, and their refusal in English.
  await page.click("#sources");
  assert.strictEqual(await page.$eval("#amplitude2", (e) => e.value), "1.50");
  assert.strictEqual(await page.$eval("#amplitude2-hint", (e) => e.textContent), "relative to source 1");
  await typeInto(page, "#amplitude2", "abc");
  await page.click("#sources-ok");
  await page.waitForFunction(() => document.getElementById("message").open, { timeout: 5000, polling: 50 });
  assert.strictEqual(await page.$eval("#message-text", (e) => e.textContent),
                     '"abc": the amplitude must be a number from 0 to 2');
  await page.keyboard.press("Enter");
  await page.keyboard.press("Escape");
  await typeInto(page, "#w2", "abc");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => document.getElementById("message").open, { timeout: 5000, polling: 50 });
  assert.strictEqual(await page.$eval("#message-text", (e) => e.textContent), "'abc' is not a valid number");
  await page.keyboard.press("Enter");
  // A decimal point and a comma are both read.
  await typeInto(page, "#w2", "2,25");
  await page.click("#step");
  assertSamePicture(await canvasBytes(page),
                    commandLinePicture(["--w1", "1,50", "--w2", "2,25", "--steps", "12", "--step", "3", ...sources],
                                       "en_US.UTF-8"),
                    "2,25 typed in English");
  assert.strictEqual(await page.$eval("#w2", (e) => e.value), "2.25");
  await page.close();
  for (const [query, message] of [
    ["?steps=5", 'steps "5": the number of steps must be 4, 8, 12 or 16'],
    ["?phase2=-181", 'phase2 "-181": the phase shift must be a whole number from -180 to 180'],
  ]) {
    const link = await openPage(browser, query, { languages: ["en-US"] });
    assert.strictEqual(await link.$eval("#message-text", (e) => e.textContent), message);
    await link.close();
  }
});

// ---- Running them ---------------------------------------------------------

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox"],
  });
  let failed = 0;
  try {
    // ONLY=text runs the checks whose names hold it.
    for (const { name, run } of checks.filter((c) => c.name.includes(process.env.ONLY || ""))) {
      try {
        await run(browser);
        console.log(`ok - ${name}`);
      } catch (e) {
        ++failed;
        console.log(`FAIL - ${name}\n  ${String(e.stack || e).split("\n").slice(0, 12).join("\n  ")}`);
      }
    }
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(failed ? `${failed} failed` : "all passed");
  process.exit(failed ? 1 : 0);
})();
