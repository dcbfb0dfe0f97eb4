// The browsers the checks run in, each a small driver with one call,
// open(query, options), that gives a page with puppeteer's calls: Debian's
// Chromium and Firefox ESR through puppeteer-core (CDP and WebDriver BiDi),
// WebKitGTK's MiniBrowser through W3C WebDriver (webdriver.js).
"use strict";

const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");
const { startWebDriver, WebDriverPage } = require("./webdriver");

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const FIREFOX = process.env.FIREFOX || "/usr/bin/firefox-esr";
const WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver";

// MiniBrowser lies in the multiarch folder of WebKitGTK's library
// (package libwebkit2gtk-4.1-0, which webkit2gtk-driver brings).
function miniBrowser() {
  const lib = "/usr/lib";
  for (const folder of fs.existsSync(lib) ? fs.readdirSync(lib) : []) {
    const file = path.join(lib, folder, "webkit2gtk-4.1", "MiniBrowser");
    if (fs.existsSync(file)) return file;
  }
  return null;
}

const waitUntilReady = (page) =>
  page.waitForFunction(() => document.body && document.body.dataset.ready === "true", { timeout: 10000, polling: 50 });

// The languages the browser asks for: a school's device in Germany, unless
// a check says otherwise.
async function askForLanguages(page, languages) {
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, "languages", { get: () => languages });
    Object.defineProperty(navigator, "language", { get: () => languages[0] });
  }, languages);
}

// `touch`: the engine's puppeteer pages take touch events.
async function puppeteerEngine(name, launchOptions, siteUrl, { touch = false } = {}) {
  const browser = await puppeteer.launch({ headless: true, ...launchOptions });
  return {
    name,
    browser,
    touch,
    async open(query = "", options = {}) {
      const page = await browser.newPage();
      if (options.viewport) await page.setViewport(options.viewport);
      await askForLanguages(page, options.languages || ["de-DE", "de"]);
      const errors = [];
      page.on("pageerror", (e) => errors.push(String(e)));
      page.errors = errors;
      await page.goto((options.base || siteUrl) + query);
      // The page in front: a page behind others is hidden and draws nothing.
      await page.bringToFront();
      await waitUntilReady(page);
      return page;
    },
    close: () => browser.close(),
  };
}

// WebKitGTK takes the page's language from the locale: one browser for
// German, one for English, each started when a check first asks for it.
function webkitEngine(siteUrl) {
  const sessions = {};
  const session = (locale) => {
    if (!sessions[locale]) {
      const env = { ...process.env, LANG: locale, LC_ALL: locale };
      delete env.LANGUAGE;
      sessions[locale] = startWebDriver(WEBKIT_DRIVER, {
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] },
      }, env).then(async (s) => {
        await s.command("POST", "/window/rect", { x: 0, y: 0, width: 1280, height: 1000 });
        return s;
      });
    }
    return sessions[locale];
  };
  return {
    name: "webkit",
    touch: false,
    async open(query = "", options = {}) {
      const english = /^en\b/i.test((options.languages || ["de-DE"])[0]);
      const page = new WebDriverPage(await session(english ? "en_US.UTF-8" : "de_DE.UTF-8"));
      await page.goto((options.base || siteUrl) + query);
      await waitUntilReady(page);
      return page;
    },
    async close() {
      for (const s of Object.values(sessions)) await (await s).end();
    },
  };
}

// Each engine: what it needs on the machine (named when it is missing),
// and how it starts.
const ENGINES = {
  chromium: {
    missing: () => (fs.existsSync(CHROMIUM) ? [] : [`${CHROMIUM} (package chromium)`]),
    start: (site) => puppeteerEngine("chromium", { executablePath: CHROMIUM, args: ["--no-sandbox"] }, site, { touch: true }),
  },
  firefox: {
    missing: () => (fs.existsSync(FIREFOX) ? [] : [`${FIREFOX} (package firefox-esr)`]),
    start: (site) => puppeteerEngine("firefox", { browser: "firefox", executablePath: FIREFOX, protocol: "webDriverBiDi" }, site),
  },
  webkit: {
    missing: () => [
      ...(fs.existsSync(WEBKIT_DRIVER) ? [] : [`${WEBKIT_DRIVER} (package webkit2gtk-driver)`]),
      ...(miniBrowser() ? [] : ["/usr/lib/<multiarch>/webkit2gtk-4.1/MiniBrowser (package libwebkit2gtk-4.1-0)"]),
      ...(process.env.DISPLAY ? [] : ["a display for MiniBrowser (DISPLAY; tests/e2e/on_virtual_screen.sh)"]),
    ],
    start: async (site) => webkitEngine(site),
  },
};

const siteUrlOf = (site) => pathToFileURL(path.join(site, "index.html")).href;

module.exports = { ENGINES, askForLanguages, siteUrlOf };
