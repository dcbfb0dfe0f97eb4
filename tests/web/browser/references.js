// What the page's canvas must hold: the desktop program's `--picture` and
// the native page's bytes after presses on the map, compared pixel for
// pixel. Shared by the checks of every browser.
"use strict";

const assert = require("assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const WIDTH = 650, HEIGHT = 522;

// The desktop program's environment, asking for the language LANG names.
function inLanguage(lang) {
  const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LANG: lang };
  for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete env[name];
  return env;
}

function references(lurenta, pageReference) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "lurenta-page-"));
  return {
    // `lurenta --picture` for these options, as canvas bytes: in German, or
    // in the language LANG names.
    commandLinePicture(options, lang = "C.UTF-8") {
      const png = path.join(scratch, "picture.png");
      execFileSync(lurenta, ["--picture", png, ...options], { env: inLanguage(lang) });
      return execFileSync("convert", [png, "-depth", "8", "rgba:-"], { maxBuffer: 1 << 24 });
    },
    // What `lurenta --describe` says for these options.
    commandLineWords(options, lang = "C.UTF-8") {
      return execFileSync(lurenta, ["--describe", ...options], { env: inLanguage(lang) }).toString().trim();
    },
    // The native page after start-up and these commands: bytes and field texts.
    nativePage(commands) {
      const out = path.join(scratch, "reference.rgba");
      const lines = execFileSync(pageReference, [out, ...commands]).toString().split("\n");
      return { bytes: fs.readFileSync(out), w1: lines[0], w2: lines[1], message: lines[2] };
    },
    scratch,
    remove: () => fs.rmSync(scratch, { recursive: true, force: true }),
  };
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
  assert.strictEqual(actual.length, WIDTH * HEIGHT * 4, `${what}: the canvas has the wrong size`);
  const difference = differingPixels(actual, expected);
  assert.strictEqual(difference, "", `${what}: ${difference}`);
}

module.exports = { references, assertSamePicture };
