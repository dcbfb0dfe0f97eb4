// Where the picture, the key line and the touch buttons stand: sizes in
// device pixels, so that each picture pixel is a block of whole screen
// pixels (or, in full screen where whole blocks would leave a tenth of the
// screen empty both ways, the nearest screen pixels, as the window's
// full-screen view shows it); image-rendering keeps every block sharp.
"use strict";

window.lurentaStageLayout = (function () {
  // Fingers need 44 CSS pixels; the buttons keep GAP from each other and
  // MARGIN from the picture and the screen's edges (at 1024 x 768 the
  // window's layout leaves 52 pixels right of the picture).
  const TOUCH = 44;
  const GAP = 8;
  const MARGIN = 4;
  // How long the key line stays before it fades (page.css fades it), as in
  // the window's view.
  const KEY_LINE_MS = 6000;

  const place = (element, { left, top, width, height }) => {
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
  };
  const clear = (element) => {
    for (const side of ["left", "top", "width", "height", "fontSize"]) element.style[side] = "";
  };

  // Outside full screen: the largest whole number of device pixels per
  // picture pixel that fits `room` (CSS pixels), at least one.
  function fitInColumn(canvas, room) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(Math.min(room.width * ratio / canvas.width, room.height * ratio / canvas.height)));
    canvas.style.width = (canvas.width * scale) / ratio + "px";
    canvas.style.height = (canvas.height * scale) / ratio + "px";
  }

  // The key line's lines as large as the window's view writes them: a
  // quarter less than the strip's share per line, smaller until every line
  // fits its width and all their height.
  function fitKeyLine(keys, strip) {
    const lines = [...keys.children];
    const fits = () => lines.every((line) => line.scrollWidth <= keys.clientWidth) &&
                       lines.reduce((sum, line) => sum + line.offsetHeight, 0) <= keys.clientHeight;
    let px = Math.max(6, Math.floor((strip.height * 3) / (4 * lines.length)));
    for (; px > 6; --px) {
      keys.style.fontSize = px + "px";
      if (fits()) return;
    }
    keys.style.fontSize = px + "px";
  }

  // The buttons in a column right of the picture, or in a row below it,
  // in the free room above the key strip (CSS pixels); null where neither
  // has room for a finger.
  function buttonsPlace(count, screenWidth, picture, stripTop) {
    const right = screenWidth - (picture.left + picture.width);
    const column = count * TOUCH + (count - 1) * GAP;
    if (right >= TOUCH + 2 * MARGIN && stripTop >= column + 2 * MARGIN) {
      const width = Math.min(right - 2 * MARGIN, 2 * TOUCH);
      return { direction: "column", left: picture.left + picture.width + (right - width) / 2,
               top: (stripTop - column) / 2, width, height: column };
    }
    const below = stripTop - (picture.top + picture.height);
    const row = count * (TOUCH + GAP) + (count - 1) * GAP;
    if (below >= TOUCH + 2 * MARGIN && screenWidth >= row + 2 * MARGIN) {
      return { direction: "row", left: (screenWidth - row) / 2,
               top: picture.top + picture.height + (below - TOUCH) / 2, width: row, height: TOUCH };
    }
    return null;
  }

  // Full screen: the engine's layout of the screen (`layOut(width, height)`
  // in device pixels, the window's view's rule), the buttons beside or
  // below the picture. On a screen with no room left for them there, the
  // picture and the key line make room for a row of them at the foot.
  function fitFullScreen({ canvas, keys, buttons, layOut }) {
    const ratio = window.devicePixelRatio || 1;
    const screen = { width: window.innerWidth, height: window.innerHeight };
    const count = buttons.children.length;
    const css = (r) => ({ left: r.left / ratio, top: r.top / ratio, width: r.width / ratio, height: r.height / ratio });
    // On a screen scaled by a whole factor the picture starts on a whole
    // CSS pixel, so that its blocks meet the screen's pixels.
    const whole = Math.max(1, Math.round(ratio));
    const layOutAbove = (height) => {
      const layout = layOut(Math.round(screen.width * ratio), Math.round(height * ratio));
      layout.picture.left -= layout.picture.left % whole;
      layout.picture.top -= layout.picture.top % whole;
      return layout;
    };
    let layout = layOutAbove(screen.height);
    let spot = buttonsPlace(count, screen.width, css(layout.picture), css(layout.keyStrip).top);
    if (!spot) {
      const band = TOUCH + 2 * MARGIN;
      layout = layOutAbove(screen.height - band);
      const row = count * (TOUCH + GAP) + (count - 1) * GAP;
      spot = { direction: "row", left: Math.max(0, (screen.width - row) / 2), top: screen.height - band + MARGIN,
               width: row, height: TOUCH };
    }
    place(canvas, css(layout.picture));
    const strip = css(layout.keyStrip);
    place(keys, strip);
    fitKeyLine(keys, strip);
    buttons.style.flexDirection = spot.direction;
    place(buttons, spot);
  }

  function leaveFullScreen({ canvas, keys, buttons }) {
    for (const element of [canvas, keys, buttons]) clear(element);
  }

  // The key line shown again, and faded after a while.
  function keyLineFader(keys) {
    let timer = 0;
    return {
      show() {
        keys.classList.remove("faded");
        clearTimeout(timer);
        timer = setTimeout(() => keys.classList.add("faded"), KEY_LINE_MS);
      },
      stop() {
        clearTimeout(timer);
        keys.classList.remove("faded");
      },
    };
  }

  return { fitInColumn, fitFullScreen, leaveFullScreen, keyLineFader };
})();
