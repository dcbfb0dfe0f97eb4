// The browser edition's frame: a pass of a run and its pixels put on the
// canvas, as the page does them (its own show()), in Debian's Chromium,
// headless. Prints the median and the 90th percentile per distance.
//   node web_frame.js SITE [FRAMES]
"use strict";

const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const [site, frames = "2000"] = process.argv.slice(2);
const url = pathToFileURL(path.join(path.resolve(site), "index.html")).href;

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox"],
  });
  for (const w of ["1,00", "3,00"]) {
    const page = await browser.newPage();
    await page.goto(`${url}?w1=${w}&w2=${w}&steps=16`);
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    const times = await page.evaluate((count) => {
      const { lesson, show } = window.lurentaPage;
      show(lesson.startRun());
      const spent = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        show(lesson.pass());
        spent.push(performance.now() - start);
      }
      show(lesson.stop());
      return spent;
    }, Number(frames));
    // The first period fills the kept curves; like the desktop's figure,
    // the frames after it.
    const steady = times.slice(32).sort((a, b) => a - b);
    const at = (q) => (steady[Math.floor(q * (steady.length - 1))] * 1000).toFixed(1);
    console.log(`browser frame w=${w}: median ${at(0.5)} µs, 90 % ${at(0.9)} µs`);
    await page.close();
  }
  await browser.close();
})();
