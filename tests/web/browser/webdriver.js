// A small W3C WebDriver client over fetch, for WebKitGTK's WebKitWebDriver,
// and a page object with the few calls the checks make of puppeteer's
// pages (evaluate, $eval, click, waitForFunction, mouse, keyboard), all
// input sent as WebDriver actions: the browser's own events.
"use strict";

const { spawn } = require("child_process");
const net = require("net");

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
// Puppeteer's key names as WebDriver's key codes.
const KEYS = {
  Shift: "\uE008", Control: "\uE009", Enter: "\uE007", Tab: "\uE004", Escape: "\uE00C", Backspace: "\uE003",
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015",
  PageUp: "\uE00E", PageDown: "\uE00F", F11: "\uE03B",
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  async command(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error)
      throw new Error(`WebDriver ${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  }
}

// WebKitWebDriver with MiniBrowser, on the display DISPLAY names, with the
// environment's locale (the page's language comes from it).
async function startWebDriver(binary, browser, env) {
  const port = await freePort();
  const driver = spawn(binary, [`--port=${port}`], { env, stdio: ["ignore", "ignore", "pipe"] });
  let log = "";
  driver.stderr.on("data", (data) => { log += data; });
  const base = `http://127.0.0.1:${port}`;
  for (let started = Date.now(); ; await sleep(100)) {
    try {
      if ((await (await fetch(`${base}/status`)).json()).value.ready) break;
    } catch (e) {
      if (Date.now() - started > 20000) {
        driver.kill();
        throw new Error(`${binary} did not answer on port ${port}: ${log}`);
      }
    }
  }
  const response = await fetch(`${base}/session`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ capabilities: { alwaysMatch: browser } }),
  });
  const answer = (await response.json()).value;
  if (!answer.sessionId) {
    driver.kill();
    throw new Error(`no WebDriver session: ${JSON.stringify(answer)} ${log}`);
  }
  const session = new Session(base, answer.sessionId);
  session.end = async () => {
    await session.command("DELETE", "").catch(() => {});
    driver.kill();
  };
  return session;
}

class WebDriverPage {
  constructor(session) {
    this.session = session;
    this.errors = [];  // uncaught errors: WebDriver classic does not report them
    const pointer = (actions) => this.actions([{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }]);
    const at = { x: 0, y: 0 };
    const moveTo = (x, y) => ({ type: "pointerMove", duration: 0, origin: "viewport", x: Math.round(x), y: Math.round(y) });
    this.mouse = {
      async move(x, y, { steps = 1 } = {}) {
        const moves = [];
        for (let i = 1; i <= steps; ++i) moves.push(moveTo(at.x + ((x - at.x) * i) / steps, at.y + ((y - at.y) * i) / steps));
        Object.assign(at, { x, y });
        await pointer(moves);
      },
      down: () => pointer([{ type: "pointerDown", button: 0 }]),
      up: () => pointer([{ type: "pointerUp", button: 0 }]),
      async click(x, y) {
        Object.assign(at, { x, y });
        await pointer([moveTo(x, y), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]);
      },
    };
    const keys = (actions) => this.actions([{ type: "key", id: "keyboard", actions }]);
    const stroke = (key) => [{ type: "keyDown", value: key }, { type: "keyUp", value: key }];
    this.keyboard = {
      down: (key) => keys([{ type: "keyDown", value: KEYS[key] || key }]),
      up: (key) => keys([{ type: "keyUp", value: KEYS[key] || key }]),
      press: (key) => keys(stroke(KEYS[key] || key)),
      type: (text) => keys([...text].flatMap(stroke)),
    };
  }

  // WebDriver takes one interaction at a time: actions sent together (a
  // check's moves awaited all at once) go in the order they were sent.
  actions(actions) {
    const sent = (this.lastActions || Promise.resolve())
      .catch(() => {})
      .then(() => this.session.command("POST", "/actions", { actions }));
    this.lastActions = sent;
    return sent;
  }

  goto(url) {
    return this.session.command("POST", "/url", { url });
  }

  // A function's text run in the page with these arguments; its value (or
  // that of the promise it returns) comes back as JSON.
  async run(source, args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${source}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
        .then((value) => done({ value }), (e) => done({ error: String(e && e.stack || e) }));`;
    const answer = await this.session.command("POST", "/execute/async", { script, args });
    if (answer.error) throw new Error(`in the page: ${answer.error}`);
    return answer.value;
  }

  // A function with its arguments, or a script's text (a library put
  // into the page: its globals set on window).
  evaluate(fn, ...args) {
    if (typeof fn === "string") return this.session.command("POST", "/execute/sync", { script: fn, args: [] });
    return this.run(String(fn), args);
  }

  // As puppeteer's focus: the element's own focus().
  focus(selector) {
    return this.run("(selector) => document.querySelector(selector).focus()", [selector]);
  }

  $eval(selector, fn) {
    return this.run(`(selector) => (${fn})(document.querySelector(selector))`, [selector]);
  }

  async waitForFunction(fn, { timeout = 5000, polling = 50 } = {}, ...args) {
    for (const started = Date.now(); !(await this.evaluate(fn, ...args)); await sleep(polling))
      if (Date.now() - started > timeout) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
  }

  // The pointer on the element's middle, as puppeteer's click does: the
  // element scrolled into view first.
  async click(selector, { clickCount = 1 } = {}) {
    const element = await this.session.command("POST", "/element", { using: "css selector", value: selector });
    await this.run("(e) => e.scrollIntoView({ block: 'center', inline: 'center' })", [element]);
    const presses = [];
    for (let i = 0; i < clickCount; ++i) presses.push({ type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 });
    await this.actions([{
      type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
      actions: [{ type: "pointerMove", duration: 0, origin: { [ELEMENT]: element[ELEMENT] }, x: 0, y: 0 }, ...presses],
    }]);
  }

  async bringToFront() {}

  async close() {
    await this.session.command("DELETE", "/actions");
    await this.goto("about:blank");
  }
}

module.exports = { startWebDriver, WebDriverPage };
