// The browser edition's frame: a pass of a run and its pixels put on the
// canvas, as the page does them (its own show()), in Debian's Chromium,
// headless. The page's clock is coarse (0.1 ms), so frames are timed in
// batches: the mean per frame after the first period, which fills the
// kept curves. Also the pass alone, with nothing put on the canvas.
// With --field the map shows the wave field, which moves with every step:
// each frame then draws and puts the whole map, not the few pixels of P's
// lines and the panel.
//   node web_frame.js SITE [FRAMES] [--field]
"use strict";

const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const field = process.argv.includes("--field");
const [site, frames = "4000"] = process.argv.slice(2).filter((a) => a !== "--field");
const url = pathToFileURL(path.join(path.resolve(site), "index.html")).href;

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox"],
  });
  for (const w of ["1,00", "3,00"]) {
    const page = await browser.newPage();
    await page.goto(`${url}?w1=${w}&w2=${w}&steps=16${field ? "&field=1" : ""}`);
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    const [frame, pass] = await page.evaluate((count) => {
      const { lesson, show } = window.lurentaPage;
      const perFrame = (step) => {
        show(lesson.startRun());
        for (let i = 0; i < 32; ++i) step();
        const start = performance.now();
        for (let i = 0; i < count; ++i) step();
        const spent = (performance.now() - start) / count;
        show(lesson.stop());
        return spent * 1000;
      };
      return [perFrame(() => show(lesson.pass())), perFrame(() => lesson.pass())];
    }, Number(frames));
    console.log(`browser w=${w}${field ? " field" : ""}: frame ${frame.toFixed(1)} µs ` +
                `(the pass alone ${pass.toFixed(1)} µs)`);
    await page.close();
  }
  await browser.close();
})();
