// The checks of the browser edition, written once for every engine: each
// gets an engine (engines.js) whose open(query, options) gives a page with
// puppeteer's calls, and drives it with the browser's own mouse and keys.
// What the canvas must hold comes from the desktop program (references.js).
"use strict";

const assert = require("assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { assertSamePicture } = require("./references");
const { askForLanguages, siteUrlOf } = require("./engines");
const { serveSite } = require("./served_site");

// The checks for the site folder SITE, against the pictures of `refs`.
function makeChecks(site, { commandLinePicture, commandLineWords, nativePage }) {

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

  // Into the field, its text selected with Ctrl+A (a triple click selects
  // it in Chromium but not in Firefox driven over BiDi), then typed over.
  async function typeInto(page, selector, text) {
    await page.click(selector);
    await page.keyboard.down("Control");
    await page.keyboard.press("a");
    await page.keyboard.up("Control");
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

  // A check runs in Chromium, whose devtools give it touch, tabs, the
  // clipboard, the network and the accessibility tree; one that only needs
  // the page, the mouse and the keys runs in every engine.
  const checks = [];
  const check = (name, run) => checks.push({ name, run, engines: ["chromium"] });
  const checkEverywhere = (name, run) => checks.push({ name, run, engines: ["chromium", "firefox", "webkit"] });

  checkEverywhere("a link opens the picture the command line makes", async (engine) => {
    const cases = [
      ["", []],
      ["?w1=1,50&w2=2,25&steps=16&step=3", ["--w1", "1,50", "--w2", "2,25", "--steps", "16", "--step", "3"]],
      ["?w1=1.5&w2=2,25&step=17", ["--w1", "1.5", "--w2", "2,25", "--step", "17"]],
      ["?w1=1e12&w2=-1e12&steps=4&step=2", ["--w1", "1e12", "--w2", "-1e12", "--steps", "4", "--step", "2"]],
      ["?w1=1,00&w2=3,00&step=1", ["--w1", "1,00", "--w2", "3,00", "--step", "1"]],
      ["?w1=%202,75%20&steps=12", ["--w1", " 2,75 ", "--steps", "12"]],
      ["?phase2=90&amplitude2=0.5&lines=1&field=1", ["--phase2", "90", "--amplitude2", "0.5", "--lines", "--field"]],
      ["?w1=1,00&w2=2,00&phase2=180&chain=1", ["--w1", "1,00", "--w2", "2,00", "--phase2", "180", "--chain"]],
      // "lines=0" is off; "field" with no value is on.
      ["?w1=2,10&steps=16&step=5&phase2=-180&amplitude2=0&lines=0&field",
       ["--w1", "2,10", "--steps", "16", "--step", "5", "--phase2", "-180", "--amplitude2", "0", "--field"]],
      // The slit arrangements: the far screen and the values in the page's words.
      ["?slits=5&slit-width=0,5&angle=12.5&step=2",
       ["--slits", "5", "--slit-width", "0,5", "--angle", "12.5", "--step", "2"]],
      ["?slits=2&grating=1&spacing=3&angle=-33,33", ["--slits", "2", "--grating", "--spacing", "3", "--angle", "-33,33"]],
      ["?slits=1&slit-width=3&angle=-20", ["--slits", "1", "--slit-width", "3", "--angle", "-20"]],
    ];
    // Chromium opens them all, the other engines a link of each kind.
    const opened = engine.name === "chromium" ? cases : [cases[1], cases[3], cases[7], cases[9], cases[11]];
    for (const [query, options] of opened) {
      const page = await engine.open(query);
      assertSamePicture(await canvasBytes(page), commandLinePicture(options), `link "${query}"`);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
  });

  check("typed texts, arrows and the step choice draw what the command line draws", async (engine) => {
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
      const page = await engine.open();
      await c.does(page);
      await page.click("#step");
      const step = c.options.includes("--step") ? [] : ["--step", "1"];
      assertSamePicture(await canvasBytes(page), commandLinePicture([...c.options, ...step]), c.name);
      await page.close();
    }
  });

  checkEverywhere("a text that is no number gets the German message and changes nothing", async (engine) => {
    const page = await engine.open();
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

  checkEverywhere("the map's layers and source 2's settings draw what the command line draws", async (engine) => {
    const page = await engine.open();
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

  check("the chain's box shows the phasor chain as the command line does", async (engine) => {
    const query = "?w1=1,00&w2=2,00&phase2=180";
    const options = ["--w1", "1,00", "--w2", "2,00", "--phase2", "180"];
    const page = await engine.open(query);
    await page.click("#chain");
    await page.click("#step");
    await page.click("#step");
    assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--chain", "--step", "2"]), "ticked");
    assert.strictEqual(await page.$eval("#chain", (e) => e.checked), true);
    await page.click("#chain");
    await page.click("#step");
    assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--step", "3"]), "cleared again");
    assert.strictEqual(await page.$eval("#chain", (e) => e.checked), false);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  checkEverywhere("a click and a tap on the map set P as the window does", async (engine) => {
    const cases = [
      { point: [120, 60], tap: false },
      { point: [40, 150], tap: true },
      { point: [199, 0], tap: false },
    ];
    for (const { point, tap } of cases.filter((c) => engine.touch || !c.tap)) {
      const page = await engine.open("", tap ? { viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true } } : {});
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

  checkEverywhere("dragging P with the mouse: P follows to where the mouse is let go, and stays where it can stand", async (engine) => {
    const cases = [
      { name: "within the map", from: [120, 60], to: [60, 150] },
      { name: "out over the values and the panel", from: [150, 100], to: [320, 240] },
      { name: "back to where it was pressed", from: [20, 20], to: [20, 20], via: [90, 30] },
    ];
    for (const c of cases) {
      const page = await engine.open();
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
    const page = await engine.open();
    const start = await screenPointOf(page, 100, 100);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    const points = await Promise.all(Array.from({ length: 20 }, (_, i) => screenPointOf(page, 100 + 4 * i, 100 - 3 * i)));
    await Promise.all([...points.map((p) => page.mouse.move(p.x, p.y)), page.mouse.up()]);
    assertSamePicture(await canvasBytes(page), nativePage(["pick", "100", "100", "drag", "176", "43"]).bytes,
                      "moves faster than frames");
    await page.close();
  });

  check("dragging P with a finger: the page does not scroll away under it", async (engine) => {
    const page = await engine.open("", { viewport: { width: 1024, height: 600, hasTouch: true, isMobile: true } });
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

  check('"lauf" runs on the page\'s timers and "stop" stops it', async (engine) => {
    const page = await engine.open();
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

  check("a hidden tab draws nothing, and its run goes on when it is seen again", async (engine) => {
    const page = await engine.open("?steps=16");
    await page.click("#lauf");
    await sleep(300);
    const other = await engine.browser.newPage();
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

  checkEverywhere("full screen with the presentation keys", async (engine) => {
    const page = await engine.open();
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

  // The boxes of the full screen's parts, in CSS pixels, and the
  // screen's: [left, top, right, bottom].
  async function fullScreenBoxes(page) {
    return page.evaluate(() => {
      const box = (e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      };
      const $ = (id) => document.getElementById(id);
      return {
        ratio: window.devicePixelRatio,
        screen: [0, 0, window.innerWidth, window.innerHeight],
        picture: box($("lesson")),
        keys: box($("keys")),
        keyLinesFit: [...$("keys").children].every((p) => p.scrollWidth <= $("keys").clientWidth) &&
                     $("keys").scrollHeight <= $("keys").clientHeight,
        buttons: [...$("view-buttons").children].map((b) => ({ id: b.id, box: box(b) })),
      };
    });
  }
  const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  const inside = (a, outer) => a[0] >= outer[0] && a[1] >= outer[1] && a[2] <= outer[2] && a[3] <= outer[3];

  // Full screen, once its layout stands still (WebKit grows the window to
  // the screen after it says it is full screen).
  async function enterFullScreen(page) {
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === document.getElementById("stage") &&
                                     !document.getElementById("keys").hidden, { timeout: 5000, polling: 50 });
    for (let last = "", started = Date.now(); ; await sleep(150)) {
      const now = JSON.stringify(await fullScreenBoxes(page));
      if (now === last) break;
      assert.ok(Date.now() - started < 5000, "the full screen's layout did not settle");
      last = now;
    }
  }

  // A tap with a finger where the engine has touch, else a click.
  async function tap(engine, page, selector) {
    if (!engine.touch) return page.click(selector);
    const at = await page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
    });
    return page.touchscreen.tap(at.x, at.y);
  }

  // Screens of classrooms, at one device pixel per CSS pixel: where the
  // window's full-screen view puts the picture (device pixels, its
  // presentation test's table), which the page's full screen must match.
  const CLASSROOM_SCREENS = [
    { width: 1024, height: 768, picture: [51, 0, 921, 740] },
    { width: 1366, height: 768, picture: [222, 0, 921, 740] },
    { width: 1920, height: 1080, picture: [310, 4, 1300, 1044] },
  ];
  // Firefox's full screen takes its screen whatever the viewport, and
  // WebKit's driver sets none: there, the screen each has, compared where
  // the table has its size.
  const viewportsOf = (engine) => (engine.name === "chromium" ? CLASSROOM_SCREENS : [null]);
  const viewportOptions = (engine, width, height, deviceScaleFactor = 1) =>
    ({ viewport: { width, height, deviceScaleFactor, ...(engine.touch ? { hasTouch: true, isMobile: true } : {}) } });

  checkEverywhere("full screen at classroom sizes: the window's scale, the key line and the buttons beside the picture",
                  async (engine) => {
    for (const size of viewportsOf(engine)) {
      const page = await engine.open("", size ? viewportOptions(engine, size.width, size.height) : {});
      await enterFullScreen(page);
      const boxes = await fullScreenBoxes(page);
      const [, , width, height] = boxes.screen;
      const what = `${width} x ${height}`;
      if (size) assert.deepStrictEqual([width, height], [size.width, size.height], "the full screen's size");
      const known = CLASSROOM_SCREENS.find((s) => s.width === width * boxes.ratio && s.height === height * boxes.ratio);
      if (known) {
        const [left, top, right, bottom] = boxes.picture.map((v) => v * boxes.ratio);
        assert.deepStrictEqual([left, top, right - left, bottom - top], known.picture, `${what}: the picture`);
      } else {
        console.log(`  ${engine.name}: full screen of ${what}, not in the table: its layout only checked for overlaps`);
      }
      assert.ok(inside(boxes.picture, boxes.screen), `${what}: the picture leaves the screen`);
      assert.ok(inside(boxes.keys, boxes.screen) && !overlap(boxes.keys, boxes.picture),
                `${what}: the key line ${boxes.keys} over the picture ${boxes.picture}`);
      assert.ok(boxes.keyLinesFit, `${what}: the key line does not fit its strip`);
      for (const { id, box } of boxes.buttons) {
        assert.ok(box[2] - box[0] >= 44 && box[3] - box[1] >= 44, `${what}: ${id} is smaller than 44 x 44: ${box}`);
        assert.ok(inside(box, boxes.screen), `${what}: ${id} leaves the screen`);
        for (const other of [boxes.picture, boxes.keys]) assert.ok(!overlap(box, other), `${what}: ${id} covers ${other}`);
      }
      const boxesOf = boxes.buttons.map((b) => b.box);
      assert.ok(boxesOf.every((a, i) => boxesOf.every((b, j) => i === j || !overlap(a, b))), `${what}: buttons overlap`);
      // The picture's pixels as the canvas holds them, sharp.
      assert.ok(["pixelated", "crisp-edges"].includes(await page.$eval("#lesson", (e) => getComputedStyle(e).imageRendering)));
      assertSamePicture(await canvasBytes(page), commandLinePicture([]), `${what}: the picture`);
      await page.close();
    }
  });

  checkEverywhere("full screen's touch buttons do what their keys do", async (engine) => {
    const [size] = viewportsOf(engine);
    const page = await engine.open("?steps=12", size ? viewportOptions(engine, size.width, size.height) : {});
    await enterFullScreen(page);
    for (let i = 0; i < 3; ++i) await tap(engine, page, "#view-step");
    assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "3"]), "step three times");
    await tap(engine, page, "#view-back");
    assertSamePicture(await canvasBytes(page), commandLinePicture(["--steps", "12", "--step", "2"]), "one step back");
    const before = await valuesLine(page);
    await tap(engine, page, "#view-lauf");
    const started = Date.now();
    while ((await valuesLine(page)) === before) {
      assert.ok(Date.now() - started < 5000, "lauf started no run");
      await sleep(50);
    }
    await tap(engine, page, "#view-stop");
    await sleep(600);
    const stopped = await canvasBytes(page);
    await sleep(500);
    assertSamePicture(await canvasBytes(page), stopped, "after stop");
    // A button takes no focus: a key pressed after a tap is the key's alone.
    assert.ok(await page.evaluate(() => !document.activeElement || !document.activeElement.closest("#view-buttons")));
    await tap(engine, page, "#view-leave");
    await page.waitForFunction(() => !document.fullscreenElement, { timeout: 5000, polling: 50 });
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  checkEverywhere("full screen's key line fades, and comes back with a key or a touch", async (engine) => {
    const page = await engine.open();
    await enterFullScreen(page);
    const opacity = () => page.$eval("#keys", (e) => Number(getComputedStyle(e).opacity));
    const waitFor = (faded, what) => page.waitForFunction(
      (faded) => (Number(getComputedStyle(document.getElementById("keys")).opacity) === 0) === faded,
      { timeout: 9000, polling: 100 }, faded).catch(() => { throw new Error(what); });
    assert.strictEqual(await opacity(), 1);
    await waitFor(true, "the key line did not fade");
    await page.keyboard.press("1");
    await waitFor(false, "a key did not bring the key line back");
    await waitFor(true, "the key line did not fade again");
    // On the ground beside the picture, not on the map.
    const boxes = await fullScreenBoxes(page);
    const ground = { x: Math.floor(boxes.screen[2] - 2), y: 2 };
    if (engine.touch) await page.touchscreen.tap(ground.x, ground.y);
    else await page.mouse.click(ground.x, ground.y);
    await waitFor(false, "a touch did not bring the key line back");
    await page.keyboard.press("Escape");
    await page.close();
  });

  // The iPads of a school, held either way, two device pixels per CSS
  // pixel. WebKit's driver sets neither size nor ratio: Chromium and
  // Firefox only.
  const IPADS = [[1024, 768], [768, 1024], [820, 1180], [1180, 820], [1366, 1024]];
  checks.push({
    name: "on iPads: no sideways scrolling, the whole picture crisp on screen, every target 24 x 24 or larger",
    engines: ["chromium", "firefox"],
    run: async (engine) => {
      for (const [width, height] of IPADS) {
        const page = await engine.open("", viewportOptions(engine, width, height, 2));
        const shown = await page.evaluate(() => {
          const canvas = document.getElementById("lesson");
          const r = canvas.getBoundingClientRect();
          // A control's target: its label's box where the label holds it.
          const targets = [...document.querySelectorAll("button, input, select, textarea, a[href], summary")]
            .filter((e) => e.getClientRects().length > 0)
            .map((e) => {
              const r = (e.closest("label") || e).getBoundingClientRect();
              return { id: e.id || e.value, width: r.width, height: r.height };
            });
          return {
            ratio: window.devicePixelRatio,
            scroll: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
            picture: [r.left, r.top, r.right, r.bottom],
            screen: [0, 0, window.innerWidth, window.innerHeight],
            targets,
            rendering: getComputedStyle(canvas).imageRendering,
          };
        });
        const what = `${width} x ${height}`;
        assert.strictEqual(shown.ratio, 2, `${what}: the device pixel ratio`);
        assert.ok(shown.scroll[0] <= shown.scroll[1], `${what}: scrolls sideways (${shown.scroll})`);
        assert.ok(inside(shown.picture, shown.screen), `${what}: the picture ${shown.picture} is not all on screen`);
        const across = ((shown.picture[2] - shown.picture[0]) * shown.ratio) / 650;
        const down = ((shown.picture[3] - shown.picture[1]) * shown.ratio) / 522;
        assert.ok(Number.isInteger(across) && across === down, `${what}: ${across} x ${down} device pixels per picture pixel`);
        assert.ok(["pixelated", "crisp-edges"].includes(shown.rendering), `${what}: ${shown.rendering}`);
        assert.ok(shown.targets.length > 20, `${what}: only ${shown.targets.length} targets found`);
        for (const t of shown.targets) assert.ok(t.width >= 24 && t.height >= 24, `${what}: ${t.id} is ${t.width} x ${t.height}`);
        await page.close();
      }
    },
  });

  check('"Link kopieren" copies a link that opens the same picture (served)', async (engine) => {
    const server = await serveSite(site);
    const origin = server.origin;
    try {
      await engine.browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await engine.open("", { base: origin + "/index.html" });
      await page.click("#w1-up");
      await page.click('input[name="steps"][value="4"]');
      await page.click("#lines");
      await page.click("#step");
      await page.click("#link");
      const link = await page.evaluate(() => navigator.clipboard.readText());
      assert.strictEqual(link, `${origin}/index.html?w1=1,01&w2=1,00&steps=4&step=1&lines=1`);
      const shown = await canvasBytes(page);
      const opened = await engine.open("", { base: link });
      assertSamePicture(await canvasBytes(opened), shown, "the copied link");
      await opened.close();
      await page.close();
    } finally {
      await server.stop();
    }
  });

  check("served: installable, and after one visit the lesson of the link opens offline; a new version replaces the old", async (engine) => {
    let server = await serveSite(site);
    const { origin, port } = server;
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "lurenta-site-"));
    const link = "?w1=1,50&w2=2,25&steps=16&step=3";
    const page = await engine.open(link, { base: `${origin}/index.html` });
    try {
      const devtools = await page.createCDPSession();
      const manifest = await devtools.send("Page.getAppManifest");
      assert.deepStrictEqual(manifest.errors, []);
      assert.strictEqual(manifest.url, `${origin}/manifest.webmanifest`);
      const fields = JSON.parse(manifest.data);
      assert.deepStrictEqual({ ...fields, icons: undefined }, {
        name: "Lurenta – Zeigeraddition zweier kohärenter Wellen", short_name: "Lurenta",
        description: "Zeigeraddition zweier kohärenter Wellen in einem Punkt P", lang: "de",
        start_url: "./index.html", scope: "./", display: "standalone",
        theme_color: "#f0f0f0", background_color: "#f0f0f0", icons: undefined,
      });
      assert.deepStrictEqual((await devtools.send("Page.getInstallabilityErrors")).installabilityErrors, []);
      // Each icon is the size it says, the touch icon iPads take among them.
      const icons = [...fields.icons.map((icon) => [icon.src, icon.sizes, icon.purpose]),
                     ["apple-touch-icon.png", "180x180", "apple-touch-icon"]];
      assert.deepStrictEqual(icons.map((icon) => icon[2]), ["any", "any", "maskable", "apple-touch-icon"]);
      assert.strictEqual(await page.$eval('link[rel="apple-touch-icon"]', (e) => e.getAttribute("href")), "apple-touch-icon.png");
      for (const [src, sizes] of icons) {
        const shown = await page.evaluate((src) => new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
          image.onerror = () => resolve("not loaded");
          image.src = src;
        }), src);
        assert.strictEqual(shown, sizes, src);
      }
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000, polling: 50 });
      const [kept] = await page.evaluate(() => caches.keys());

      // The server gone and the browser's HTTP cache off: the same lesson.
      await server.stop();
      await page.setCacheEnabled(false);
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 10000, polling: 50 });
      assertSamePicture(await canvasBytes(page),
                        commandLinePicture(["--w1", "1,50", "--w2", "2,25", "--steps", "16", "--step", "3"]), "offline");

      // The folder changed on the server: its new files, and the old cache gone.
      fs.cpSync(site, copy, { recursive: true });
      fs.appendFileSync(path.join(copy, "page.css"), "/* a new version */\n");
      execFileSync("python3", [path.join(__dirname, "../../../src/web/service_worker.py"),
                               path.join(__dirname, "../../../src/web/page/service_worker.js"), copy]);
      server = await serveSite(copy, port);
      await page.reload();
      await page.waitForFunction((kept) => caches.keys().then((names) => names.length === 1 && names[0] !== kept),
                                 { timeout: 10000, polling: 100 }, kept);
      await server.stop();
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 10000, polling: 50 });
      assert.ok((await page.evaluate(() => fetch("page.css").then((r) => r.text()))).endsWith("/* a new version */\n"));
      assert.deepStrictEqual(page.errors, []);
    } finally {
      await page.close();
      await server.stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  checkEverywhere("axe-core finds nothing against WCAG 2.1 A and AA and 2.2 AA: the page, each dialog, full screen",
                  async (engine) => {
    const page = await engine.open();
    await page.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
    const found = [];
    const audit = async (what) => {
      const violations = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"] },
      }).then((results) => results.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`)));
      found.push(...violations.map((v) => `${what}: ${v}`));
    };
    const dialogOpen = (id) => page.waitForFunction((id) => document.getElementById(id).open, { timeout: 5000, polling: 50 }, id);
    await audit("the page");
    // A grating, and its slits' dialog.
    await page.focus("#arrangement");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => !document.getElementById("slits").disabled, { timeout: 5000, polling: 50 });
    await audit("a grating");
    await page.click("#slits");
    await dialogOpen("slits-dialog");
    await audit("the dialog slits-dialog");
    await page.keyboard.press("Escape");
    await typeInto(page, "#w1", "abc");
    await page.keyboard.press("Tab");
    await dialogOpen("message");
    await audit("the message");
    await page.keyboard.press("Enter");
    for (const [button, dialog] of [["#sources", "sources-dialog"], ["#info", "information"]]) {
      await page.click(button);
      await dialogOpen(dialog);
      await audit(`the dialog ${dialog}`);
      await page.keyboard.press("Escape");
    }
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000, polling: 50 });
    await audit("full screen");
    await page.keyboard.press("Escape");
    assert.deepStrictEqual(found, []);
    await page.close();
  });

  check("opened as a file with the network off: no request leaves the page", async (engine) => {
    const page = await engine.browser.newPage();
    await askForLanguages(page, ["de-DE", "de"]);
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
      await page.goto(siteUrlOf(site));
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

  check("on a tablet every control is labelled, 44 pixels large, and in a sensible Tab order", async (engine) => {
    const page = await engine.open("", { viewport: { width: 1024, height: 768, hasTouch: true, isMobile: true } });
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
    for (let i = 0; i < 23; ++i) {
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
      "combobox:Farben",
      "checkbox:Maxima und Minima", "checkbox:Wellenfeld", "checkbox:Zeigerkette", "button:Quellen …",
      "combobox:Anordnung", "button:Info",
    ];
    assert.deepStrictEqual(names.slice(0, expected.length), expected);
    await page.close();
  });

  checkEverywhere("an arrangement chosen with the keys and the slits set in their dialog draw what the command line draws", async (engine) => {
    const page = await engine.open("");
    assert.strictEqual(await page.$eval("#slits", (e) => e.disabled), true, "no slits with two sources");
    await page.focus("#arrangement");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => document.getElementById("arrangement").value === "2" &&
                               !document.getElementById("slits").disabled);
    await page.click("#slits");
    assert.deepStrictEqual(await page.evaluate(() => ["slit-count", "slit-spacing", "slit-width"].map((id) => {
      const field = document.getElementById(id);
      return [field.value, field.disabled];
    })), [["5", false], ["2,00", false], ["0,00", false]]);
    await typeInto(page, "#slit-count", "4");
    await typeInto(page, "#slit-spacing", "3.5");
    await page.keyboard.press("Enter");
    assert.strictEqual(await page.$eval("#slits-dialog", (e) => e.open), false);
    await page.click("#step");
    assertSamePicture(await canvasBytes(page), commandLinePicture(["--slits", "4", "--spacing", "3,5", "--step", "1"]),
                      "a grating of 4, 3,5 apart");
    // A width beyond the spacing is named, and the dialog stays to correct it.
    const before = await canvasBytes(page);
    await page.click("#slits");
    await typeInto(page, "#slit-width", "5");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("message").open);
    assert.strictEqual(await page.$eval("#message-text", (e) => e.textContent),
                       "„5,00“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 3,50 sein");
    await page.click("#message-ok");
    assert.strictEqual(await page.$eval("#slits-dialog", (e) => e.open), true);
    await page.click("#slits-cancel");
    assertSamePicture(await canvasBytes(page), before, "after the refusal");
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  checkEverywhere("the colours chosen with the keys draw what the command line draws, and the link keeps them", async (engine) => {
    const page = await engine.open("?w1=1,00&w2=1,35&field=1&step=2");
    await page.focus("#colours");
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => document.getElementById("colours").value === "1");
    const options = ["--w1", "1,00", "--w2", "1,35", "--field", "--step", "2"];
    assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--colours", "bw"]), "black and white");
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => document.getElementById("colours").value === "2");
    await page.click("#step");
    assertSamePicture(await canvasBytes(page),
                      commandLinePicture(["--w1", "1,00", "--w2", "1,35", "--field", "--step", "3", "--colours", "cvd"]),
                      "colour-blind safe, a step on");
    await page.close();
    const linked = await engine.open("?w1=1,00&w2=1,35&field=1&step=2&colours=bw");
    assert.strictEqual(await linked.$eval("#colours", (e) => e.value), "1");
    assertSamePicture(await canvasBytes(linked), commandLinePicture([...options, "--colours", "bw"]), "a link with colours=bw");
    assert.deepStrictEqual(linked.errors, []);
    await linked.close();
  });

  // The teachers' guide's links: each opens its task's picture.
  checkEverywhere("the guide's links open the pictures the guide shows", async (engine) => {
    const guide = path.join(__dirname, "..", "..", "..", "docs", "guide", "make_guide.py");
    const tasks = Object.entries(JSON.parse(execFileSync("python3", [guide, "--print-links"]).toString()));
    assert.ok(tasks.length > 0, "the guide has no tasks");
    // Chromium opens them all, the other engines one of two sources and one of slits.
    const opened = engine.name === "chromium" ? tasks
      : tasks.filter(([name]) => name === "phase-shift" || name === "grating");
    for (const [name, { query, options }] of opened) {
      const page = await engine.open(query);
      assertSamePicture(await canvasBytes(page), commandLinePicture(options), `the guide's task ${name}`);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
  });

  // A slit arrangement's lines of values in English words too, and a
  // press on the curve choosing P's direction as the command line's
  // --angle does.
  checkEverywhere("a slit arrangement in English, its direction chosen on the curve", async (engine) => {
    const page = await engine.open("?slits=5&slit-width=0,5&angle=12,5", { languages: ["en-GB", "en"] });
    const options = ["--slits", "5", "--slit-width", "0,5"];
    assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--angle", "12,5"], "en_US.UTF-8"),
                      "the English slit picture");
    // The curve is 329 columns from the panel's x = 310 on, -90° to 90°:
    // column 219 stands for 180 * 219 / 328 - 90 = 30,18°.
    const at = await screenPointOf(page, 310 + 219, 222 + 150);
    await page.mouse.click(at.x, at.y);
    assertSamePicture(await canvasBytes(page), commandLinePicture([...options, "--angle", "30,18"], "en_US.UTF-8"),
                      "P at the column pressed");
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  checkEverywhere("in English where the browser asks for it, with the window's English texts", async (engine) => {
    const page = await engine.open("?w1=1,50&steps=12&step=2&phase2=-45&amplitude2=1,5",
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
    // Escape closes it wherever its focus is (WebKit leaves it on the
    // dialog itself when a Tab opened it).
    await page.keyboard.press("Escape");
    assert.strictEqual(await page.$eval("#message", (e) => e.open), false);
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
      const link = await engine.open(query, { languages: ["en-US"] });
      assert.strictEqual(await link.$eval("#message-text", (e) => e.textContent), message);
      await link.close();
    }
  });

  // The map by keys and the lesson in words: Tab reaches the map, which
  // shows the focus; the arrows move P a pixel (ten with Shift), after which
  // the canvas is what a click at that pixel draws; the live description
  // says what `lurenta --describe` says, and keeps still while a run goes on.
  checkEverywhere("the map's keys move P as a click does, and the live description follows", async (engine) => {
    const page = await engine.open("?w1=1,35&w2=2,60");
    const words = () => page.$eval("#description", (e) => e.textContent);
    const linked = await words();
    for (const number of ["1,35", "2,60", "1,25"]) assert.ok(linked.includes(number), `"${number}" missing: ${linked}`);
    assert.strictEqual(linked, commandLineWords(["--w1", "1,35", "--w2", "2,60"]));
    assert.strictEqual(await page.$eval("#description", (e) => e.getAttribute("aria-live")), "polite");
    await page.click("#step");
    assert.strictEqual(await words(), commandLineWords(["--w1", "1,35", "--w2", "2,60", "--step", "1"]));

    // The map is the stop before the first field; a click there leaves it
    // the focus.
    await page.focus("#w1");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), "map-keys");
    // WebKit matches :focus only while its window is the active one, which
    // a driven MiniBrowser need not be after the full-screen checks.
    if (await page.evaluate(() => document.hasFocus()))
      assert.strictEqual(await page.$eval("#map-keys", (e) => getComputedStyle(e).outlineStyle), "solid");
    const click = await screenPointOf(page, 100, 100);
    await page.mouse.click(click.x, click.y);
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), "map-keys");
    for (const key of ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowDown", "ArrowDown"]) await page.keyboard.press(key);
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.up("Shift");
    await page.keyboard.press("Enter");
    const expected = nativePage(["pick", "100", "100", "pick", "103", "92"]);
    assertSamePicture(await canvasBytes(page), expected.bytes, "P moved by the keys to (103, 92)");
    assert.deepStrictEqual([await page.$eval("#w1", (e) => e.value), await page.$eval("#w2", (e) => e.value)],
                           [expected.w1, expected.w2]);
    const moved = await words();
    assert.ok(moved.includes(`P ist ${expected.w1} Wellenlängen von Quelle 1 und ${expected.w2} Wellenlängen`), moved);
    assert.strictEqual(await page.evaluate(() => window.scrollY), 0, "the arrows scrolled the page");

    // A run's frames leave the words as they are.
    await page.click("#lauf");
    const started = Date.now(), frames = new Set([await valuesLine(page)]);
    while (frames.size < 4 && Date.now() - started < 5000) {
      frames.add(await valuesLine(page));
      assert.strictEqual(await words(), moved, "the description changed during the run");
      await sleep(20);
    }
    assert.ok(frames.size >= 4, "the run drew no frames");
    await page.click("#stop");
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  check("the live description in English, as the English command line words it", async (engine) => {
    const english = await engine.open("?w1=1,35&w2=2,60&phase2=30", { languages: ["en-GB", "en"] });
    assert.strictEqual(await english.$eval("#description", (e) => e.textContent),
                       commandLineWords(["--w1", "1,35", "--w2", "2,60", "--phase2", "30"], "en_US.UTF-8"));
    assert.strictEqual(await english.$eval("#map-keys", (e) => e.getAttribute("aria-label")), "Source map");
    await english.close();
  });

  return checks;
}

module.exports = { makeChecks };
