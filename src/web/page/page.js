// Lurenta in the browser: the page's controls call the engine's commands
// (lurenta_engine.js, the lesson compiled to WebAssembly) and show what
// each command says it changed. A run is the engine's passes on the page's
// own timers; nothing here waits or blocks.
"use strict";

(function () {
  // The engine's commands, change bits and schedule (bindings.js, made from
  // its definitions when the page is built).
  const bindings = window.lurentaBindings;
  const CHANGE = bindings.changes;
  const SCHEDULE = bindings.schedule;
  const MAP_SIZE = 200;  // the source map's pixels, at the canvas's top left

  const $ = (id) => document.getElementById(id);

  // The page speaks the browser's language: English where it asks for
  // English, German (the program's own) everywhere else. The English texts
  // are the program's translations (texts_en.js).
  const asked = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  const english = /^en\b/i.test(asked);
  const translations = (english && window.lurentaEnglish) || {};
  const tr = (german, ...values) =>
    values.reduce((text, value, i) => text.replace(`%${i + 1}`, () => String(value)), translations[german] ?? german);
  // Qt's texts mark their access key with "&".
  const shownText = (text) => text.replace(/&(?=\S)/g, "").replace(/^\s+/, "");
  // A message of the engine in the page's language: its key's text
  // translated, the arguments filled in, after the option it is about. A
  // link's options have no dashes, so the command line's lose theirs.
  function shownMessage({ text, args, option }) {
    const filled = tr(text, ...args);
    if (option) return `${option}: ${filled}`;
    return filled.startsWith("--") ? filled.slice(2) : filled;
  }
  // Numbers as the language writes them: a decimal point in English. The
  // engine keeps its comma and reads both.
  const shownNumber = (text) => (english ? text.replace(/,/g, ".") : text);

  function translatePage() {
    document.documentElement.lang = english ? "en" : "de";
    for (const element of document.querySelectorAll("[data-text]"))
      element.textContent = shownText(tr(element.dataset.text));
    for (const element of document.querySelectorAll("[data-label]")) {
      const argument = element.dataset.argument ? tr(element.dataset.argument) : "";
      element.setAttribute("aria-label", tr(element.dataset.label, argument));
    }
    $("lesson").setAttribute("aria-label", `${tr("Quellenkarte")}, ${tr("Zeigerdiagramm")}`);
    for (const option of $("scale").options) {
      const scale = Number(option.value);
      option.textContent = tr("%1 × (%2 × %3 Pixel)", scale, 650 * scale, 522 * scale);
    }
  }
  translatePage();
  const canvas = $("lesson");
  const context = canvas.getContext("2d");
  const fields = { 1: $("w1"), 2: $("w2") };
  const messageBox = $("message");
  const informationBox = $("information");
  const sourcesBox = $("sources-dialog");
  const slitsBox = $("slits-dialog");

  // The engine's functions, bound to one lesson.
  function bindEngine(engine) {
    const handle = engine._lesson_create();
    // The lines of values in the page's language.
    engine.ccall("lesson_set_values_texts", null, ["number", ...Array(6).fill("string"), "number"],
                 [handle, tr("Entfernung 1: "), tr("Entfernung 2: "), tr("Schritte pro Periode: "),
                  tr("Schritt: "), tr("Phasenverschiebung der Quelle 2: "), tr("Amplitude der Quelle 2: "),
                  (english ? "." : ",").charCodeAt(0)]);
    engine.ccall("lesson_set_slit_values_texts", null, ["number", ...Array(11).fill("string")],
                 [handle, tr("Anordnung: "), tr("Doppelspalt"), tr("Gitter"), tr("Einzelspalt"),
                  tr("Spaltzahl N: "), tr("Spaltabstand d: "), tr("Spaltbreite b: "), tr("Richtung von P: "),
                  tr("Gangunterschied: "), tr("Phasendifferenz: "), tr("Intensität I: ")]);
    const text = (pointer) => engine.UTF8ToString(pointer);
    // Every command of the engine, by its name, with its arguments in their
    // order: lesson.pickPoint(x, y), lesson.typeEntry(source, text).
    const commands = {};
    for (const [name, shape] of Object.entries(bindings.commands)) {
      const withText = shape.arguments.includes("text");
      commands[name] = (...values) => {
        const numbers = Array(bindings.wireNumbers).fill(0);
        let text = "";
        let next = 0;
        shape.arguments.forEach((kind, i) => {
          if (kind === "text") text = String(values[i] ?? "");
          else numbers[next++] = Number(values[i]);
        });
        // Without a text the call needs no copy into the module's memory.
        return withText
          ? engine.ccall("lesson_apply", "number", Array(2 + numbers.length + 1).fill("number").fill("string", -1),
                         [handle, shape.kind, ...numbers, text])
          : engine._lesson_apply(handle, shape.kind, ...numbers, 0);
      };
    }
    return {
      ...commands,
      // The lesson's command for a full-screen key's action (bindInput).
      viewAction: (action) => engine._lesson_apply_view_action(handle, action),
      // A key on the map (input::MapKeyCommand): its changes, or -1 where
      // it is none of the map's keys.
      mapKey: (event) =>
        engine.ccall("lesson_apply_map_key", "number", ["number", "string", ...Array(4).fill("number")],
                     [handle, event.key ?? "", event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0,
                      event.metaKey ? 1 : 0]),
      running: () => engine._lesson_running(handle) !== 0,
      // What the picture shows, in words: the sentences as messages.
      description: () =>
        Array.from({ length: engine._lesson_describe(handle) }, (_, i) => ({
          text: text(engine._lesson_sentence(handle, i)),
          args: Array.from({ length: engine._lesson_sentence_argument_count(handle, i) },
                           (_, j) => text(engine._lesson_sentence_argument(handle, i, j))),
        })),
      // The address's query, which the engine reads as a link.
      open: (query) => engine.ccall("lesson_open", "number", ["number", "string"], [handle, query]),
      setSources: (phase2, amplitude2) =>
        engine.ccall("lesson_set_sources", "number", ["number", "string", "string"], [handle, phase2, amplitude2]),
      setSlitTexts: (count, spacing, width) =>
        engine.ccall("lesson_set_slit_texts", "number", ["number", "string", "string", "string"],
                     [handle, count, spacing, width]),
      colours: () => engine._lesson_colours(handle),
      arrangement: () => engine._lesson_arrangement(handle),
      gratingSlits: () => engine._lesson_grating_slits(handle),
      slitSpacing: () => engine._lesson_slit_spacing(handle),
      slitWidth: () => engine._lesson_slit_width(handle),
      entryText: (source) => text(engine._lesson_entry_text(handle, source)),
      steps: () => engine._lesson_steps(handle),
      pause: () => engine._lesson_pause(handle),
      linesShown: () => engine._lesson_lines_shown(handle) !== 0,
      fieldShown: () => engine._lesson_field_shown(handle) !== 0,
      chainShown: () => engine._lesson_chain_shown(handle) !== 0,
      phase2: () => engine._lesson_phase2(handle),
      amplitude2Text: () => text(engine._lesson_amplitude2_text(handle)),
      schedule: () => engine._lesson_schedule(handle),
      message: () => ({
        text: text(engine._lesson_message(handle)),
        args: Array.from({ length: engine._lesson_message_argument_count(handle) },
                         (_, i) => text(engine._lesson_message_argument(handle, i))),
        option: text(engine._lesson_message_option(handle)),
      }),
      linkQuery: () => text(engine._lesson_link_query(handle)),
      dirtyAreas: () => {
        const areas = [];
        for (let i = 0; i < engine._lesson_dirty_count(handle); ++i)
          areas.push([0, 1, 2, 3].map((side) => engine._lesson_dirty(handle, i, side)));
        return areas;
      },
      // The pixels live in the module's memory, which may move when it grows.
      canvasBytes: () => {
        const width = engine._lesson_canvas_width(handle);
        const height = engine._lesson_canvas_height(handle);
        const at = engine._lesson_canvas(handle);
        return new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer, at, width * height * 4),
                             width, height);
      },
      composed: (scale) => {
        const at = engine._lesson_compose(handle, scale);
        const width = engine._lesson_composed_width(handle);
        const height = engine._lesson_composed_height(handle);
        return new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer.slice(at, at + width * height * 4)),
                             width, height);
      },
    };
  }

  // The engine's rules for the full-screen keys and for a drag, which are
  // the window's too (src/core/input), and its full-screen layout
  // (src/core/picture/screen_layout.h).
  function bindInput(engine) {
    return {
      // Where the picture and the key strip stand on a screen this large, in
      // device pixels.
      screenLayout: (width, height) => {
        const part = (i) => engine._screen_layout(width, height, i);
        const rect = (first) => ({ left: part(first), top: part(first + 1), width: part(first + 2), height: part(first + 3) });
        return { wholeScale: part(0), picture: rect(1), keyStrip: rect(5) };
      },
      // A key's action in full screen: its number and its name ("" for
      // none).
      keyAction: (event) => {
        const action = engine.ccall("view_key_action", "number", ["string", "number", "number", "number"],
                                    [event.key ?? "", event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0, event.metaKey ? 1 : 0]);
        return { id: action, name: engine.UTF8ToString(engine._view_action_name(action)) };
      },
      // A press that becomes a drag from `distance` CSS pixels on, its
      // moves handed on once a frame. Each call gives the map pixel to put
      // P on now, or null; a move also when to call due(), or null.
      pointerDrag: (distance) => {
        const drag = engine._pointer_drag_create(distance);
        const handed = (any) => (any ? [engine._pointer_drag_x(drag), engine._pointer_drag_y(drag)] : null);
        return {
          press: (pointerX, pointerY, now) => engine._pointer_drag_press(drag, pointerX, pointerY, now),
          move: (pointerX, pointerY, [x, y], now) => {
            const handOn = handed(engine._pointer_drag_move(drag, pointerX, pointerY, x, y, now));
            const dueAt = engine._pointer_drag_due_at(drag);
            return { handOn, dueAt: dueAt < 0 ? null : dueAt };
          },
          due: (now) => handed(engine._pointer_drag_due(drag, now)),
          end: () => handed(engine._pointer_drag_end(drag)),
        };
      },
    };
  }

  function startPage(lesson, input) {
    let passTimer = null;
    let passWaitsForView = false;

    const held = () => messageBox.open || informationBox.open || sourcesBox.open || slitsBox.open;

    // What a command changed, shown; then the run's next pass planned.
    function show(changes) {
      if (changes & CHANGE.picture) {
        if (document.hidden) redrawWhenVisible = true;
        else {
          const pixels = lesson.canvasBytes();
          for (const [left, top, width, height] of lesson.dirtyAreas())
            context.putImageData(pixels, 0, 0, left, top, width, height);
        }
      }
      if (changes & CHANGE.entries) {
        for (const source of [1, 2]) {
          const value = shownNumber(lesson.entryText(source));
          if (fields[source].value !== value) fields[source].value = value;
        }
      }
      if (changes & CHANGE.settings) showSettings();
      if (changes & CHANGE.layers) showLayers();
      if (changes & CHANGE.run) planPass();
      if (changes & CHANGE.error) showMessage(shownMessage(lesson.message()));
      describe();
    }
    let redrawWhenVisible = false;

    // The live description, once a command is done: not at each frame of
    // a run, nor at each move of a drag (its end tells where P is). Its
    // numbers are all numbers, written as the language writes them.
    function describe() {
      if (drag || lesson.running()) return;
      const words = lesson.description().map(({ text, args }) => tr(text, ...args.map(shownNumber))).join(" ");
      if ($("description").textContent !== words) $("description").textContent = words;
    }

    function showSettings() {
      const steps = String(lesson.steps());
      for (const radio of document.querySelectorAll('input[name="steps"]')) radio.checked = radio.value === steps;
      const pause = lesson.pause();
      $("pause").value = String(pause);
      $("pause-value").textContent = pause + " ms";
    }

    function showLayers() {
      $("lines").checked = lesson.linesShown();
      $("field").checked = lesson.fieldShown();
      $("chain").checked = lesson.chainShown();
      $("colours").value = String(lesson.colours());
    }

    function planPass() {
      clearTimeout(passTimer);
      passTimer = null;
      const due = lesson.schedule();
      if (due === SCHEDULE.none) return;
      passTimer = setTimeout(passDue, due === SCHEDULE.now ? 0 : lesson.pause());
    }

    function passDue() {
      passTimer = null;
      // A hidden page draws nothing: the run waits until it is seen again.
      if (document.hidden) {
        passWaitsForView = true;
        return;
      }
      // The run waits for an open dialog and looks again after a pause.
      show(held() ? lesson.holdPass() : lesson.pass());
    }

    document.addEventListener("visibilitychange", () => {
      if (document.hidden) return;
      if (redrawWhenVisible) {
        redrawWhenVisible = false;
        context.putImageData(lesson.canvasBytes(), 0, 0);
      }
      if (passWaitsForView) {
        passWaitsForView = false;
        passDue();
      }
    });

    // Texts are shown as plain text, whatever was typed.
    function showMessage(text) {
      $("message-text").textContent = text;
      if (!messageBox.open) messageBox.showModal();
    }

    // A field is left when the focus moves on within the page; the page
    // merely losing the focus (another window, another tab) does not count.
    for (const source of [1, 2]) {
      const field = fields[source];
      field.addEventListener("input", () => show(lesson.typeEntry(source, field.value)));
      field.addEventListener("blur", () => {
        if (document.hasFocus()) show(lesson.leaveEntry(source));
      });
      $(`w${source}-up`).addEventListener("click", () => command(() => lesson.pressArrow(source, 0)));
      $(`w${source}-down`).addEventListener("click", () => command(() => lesson.pressArrow(source, 1)));
    }

    // A control that takes no focus when pressed (Safari's buttons) leaves
    // a field first, as any other control does.
    function leaveField() {
      const active = document.activeElement;
      if (active === fields[1] || active === fields[2]) active.blur();
    }
    function command(run) {
      leaveField();
      if (!held()) show(run());
    }

    $("step").addEventListener("click", () => command(lesson.step));
    $("lauf").addEventListener("click", () => command(lesson.startRun));
    $("stop").addEventListener("click", () => command(lesson.stop));
    for (const radio of document.querySelectorAll('input[name="steps"]'))
      radio.addEventListener("change", () => command(() => lesson.chooseSteps(Number(radio.value))));
    $("pause").addEventListener("input", () => show(lesson.setPause(Number($("pause").value))));

    // The map's layers and the chain; the boxes show what the lesson
    // shows, also after a key or a command that was not carried out.
    $("lines").addEventListener("change", () => { command(() => lesson.showLines($("lines").checked)); showLayers(); });
    $("field").addEventListener("change", () => { command(() => lesson.showField($("field").checked)); showLayers(); });
    $("chain").addEventListener("change", () => { command(() => lesson.showChain($("chain").checked)); showLayers(); });
    $("colours").addEventListener("change", () => { command(() => lesson.setColours(Number($("colours").value))); showLayers(); });

    // Source 2's settings: the dialog opens with the lesson's, and closes
    // only once the lesson took them; a value it refuses is reported and
    // the dialog stays open to correct it.
    $("sources").addEventListener("click", () => {
      leaveField();
      if (held()) return;
      $("phase2").value = String(lesson.phase2());
      $("amplitude2").value = shownNumber(lesson.amplitude2Text());
      sourcesBox.showModal();
    });
    $("sources-form").addEventListener("submit", (event) => {
      event.preventDefault();
      const changes = lesson.setSources($("phase2").value, $("amplitude2").value);
      if (!(changes & CHANGE.error)) sourcesBox.close();
      show(changes);
    });
    $("sources-cancel").addEventListener("click", () => sourcesBox.close());

    // The arrangement: the choice shows the lesson's, and the slits'
    // settings open only for slits. The dialog opens with the settings of
    // the arrangement shown, a grating's count only for a grating and no
    // spacing for the single slit; it closes once the lesson took them.
    const GRATING = 2, SINGLE_SLIT = 3;
    function showArrangement() {
      const arrangement = lesson.arrangement();
      $("arrangement").value = String(arrangement);
      $("slits").disabled = arrangement === 0;
    }
    $("arrangement").addEventListener("change", () => {
      command(() => lesson.chooseArrangement(Number($("arrangement").value)));
      showArrangement();
    });
    const hundredths = (value) => shownNumber(value.toFixed(2).replace(".", ","));
    $("slits").addEventListener("click", () => {
      leaveField();
      if (held() || lesson.arrangement() === 0) return;
      $("slit-count").value = String(lesson.gratingSlits());
      $("slit-count").disabled = lesson.arrangement() !== GRATING;
      $("slit-spacing").value = hundredths(lesson.slitSpacing());
      $("slit-spacing").disabled = lesson.arrangement() === SINGLE_SLIT;
      $("slit-width").value = hundredths(lesson.slitWidth());
      slitsBox.showModal();
    });
    $("slits-form").addEventListener("submit", (event) => {
      event.preventDefault();
      const changes = lesson.setSlitTexts($("slit-count").value, $("slit-spacing").value, $("slit-width").value);
      if (!(changes & CHANGE.error)) slitsBox.close();
      show(changes);
    });
    $("slits-cancel").addEventListener("click", () => slitsBox.close());

    // A press on the map, with a mouse, a pen or a finger, chooses P; moved
    // with the button held or the finger down, it drags P along (the
    // lesson keeps P where it can stand, wherever the pointer goes). The
    // map takes no focus, so a field being typed in stays as it is.
    const mapPixel = (event) => {
      const box = canvas.getBoundingClientRect();
      return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
              Math.floor((event.clientY - box.top) * canvas.height / box.height)];
    };
    // How far (CSS pixels, across and down added) a pointer goes before a
    // press becomes a drag: a tap with a shaky finger stays a tap, as the
    // window's platform drag distance keeps a click one.
    const DRAG_DISTANCE = 8;
    // A pointer moves far more often than the screen shows a frame, and a
    // drawing costs about a frame: P follows once a frame, to the latest.
    const dragRules = input.pointerDrag(DRAG_DISTANCE);
    // The pointer that drags, and the timer that hands on a move that
    // waits for its frame.
    let drag = null;
    const dragTo = (at) => {
      if (at && !held()) show(lesson.dragPoint(...at));
    };
    canvas.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      const [x, y] = mapPixel(event);
      if (x < 0 || y < 0 || x >= MAP_SIZE || y >= MAP_SIZE) return;
      if (held() || drag) return;
      show(lesson.pickPoint(x, y));
      canvas.setPointerCapture(event.pointerId);
      drag = { pointer: event.pointerId, timer: 0 };
      dragRules.press(event.clientX, event.clientY, performance.now());
    });
    canvas.addEventListener("pointermove", (event) => {
      if (!drag || event.pointerId !== drag.pointer) return;
      const now = performance.now();
      const { handOn, dueAt } = dragRules.move(event.clientX, event.clientY, mapPixel(event), now);
      if (dueAt !== null) {
        drag.timer = setTimeout(() => {
          drag.timer = 0;
          dragTo(dragRules.due(performance.now()));
        }, dueAt - now);
      }
      dragTo(handOn);
    });
    // The drag ends where the pointer was last: a move not yet shown is.
    function endDrag(event) {
      if (!drag || event.pointerId !== drag.pointer) return;
      clearTimeout(drag.timer);
      drag = null;
      dragTo(dragRules.end());
      describe();
    }
    for (const ending of ["pointerup", "pointercancel", "lostpointercapture"])
      canvas.addEventListener(ending, endDrag);
    canvas.addEventListener("mousedown", (event) => event.preventDefault());

    // The map's keys (bindEngine's mapKey), where Tab reached the map: the
    // arrows move P as a drag does, Enter and Space choose it as a click.
    // Full screen has its own keys.
    const mapKeys = $("map-keys");
    mapKeys.addEventListener("keydown", (event) => {
      if (document.fullscreenElement === stage || held()) return;
      const changes = lesson.mapKey(event);
      if (changes < 0) return;
      event.preventDefault();
      show(changes);
    });

    // In a slit arrangement a press on the far screen's curve (the panel,
    // below the map) chooses P's direction, and moved with the button held
    // it follows the pointer, once a frame; with the two sources the
    // lesson does nothing with it.
    const PANEL_TOP = 222;
    let curve = null;
    const pickDirection = (event) => {
      const [x, y] = mapPixel(event);
      curve.at = [x, y - PANEL_TOP];
      if (curve.frame) return;
      curve.frame = requestAnimationFrame(() => {
        if (!curve) return;
        curve.frame = 0;
        if (!held()) show(lesson.pickDirection(...curve.at));
      });
    };
    canvas.addEventListener("pointerdown", (event) => {
      const [x, y] = mapPixel(event);
      if (y < PANEL_TOP || x < 0 || held() || drag || curve) return;
      curve = { pointer: event.pointerId, frame: 0, at: null };
      canvas.setPointerCapture(event.pointerId);
      show(lesson.pickDirection(x, y - PANEL_TOP));
    });
    canvas.addEventListener("pointermove", (event) => {
      if (curve && event.pointerId === curve.pointer) pickDirection(event);
    });
    for (const ending of ["pointerup", "pointercancel", "lostpointercapture"]) {
      canvas.addEventListener(ending, (event) => {
        if (!curve || event.pointerId !== curve.pointer) return;
        // A move not yet shown is.
        const waiting = curve.frame ? curve.at : null;
        cancelAnimationFrame(curve.frame);
        curve = null;
        if (waiting && !held()) show(lesson.pickDirection(...waiting));
      });
    }

    // The picture at the largest crisp scale that fits beside the controls
    // (or, full screen, the window's full-screen layout, with the key line
    // and the touch buttons); the map's keys lie over the map.
    const stage = $("stage");
    const layout = window.lurentaStageLayout;
    const fullScreenParts = { canvas, keys: $("keys"), buttons: $("view-buttons"), layOut: input.screenLayout };
    const keyLine = layout.keyLineFader($("keys"));
    const fullScreen = () => document.fullscreenElement === stage;
    function placeMapKeys() {
      const scale = canvas.offsetWidth / canvas.width;
      Object.assign(mapKeys.style, { left: canvas.offsetLeft + "px", top: canvas.offsetTop + "px",
                                     width: MAP_SIZE * scale + "px", height: MAP_SIZE * scale + "px" });
    }
    function fitPicture() {
      if (fullScreen()) {
        layout.fitFullScreen(fullScreenParts);
        placeMapKeys();
        return;
      }
      const controls = $("controls").getBoundingClientRect();
      const besideControls = window.innerWidth - controls.width - 48 >= canvas.width;
      layout.fitInColumn(canvas, {
        width: window.innerWidth - 24 - (besideControls ? controls.width + 12 : 0),
        height: window.innerHeight - 60,
      });
      placeMapKeys();
    }
    window.addEventListener("resize", fitPicture);

    // Full screen: the picture alone with the presentation keys and buttons.
    $("fullscreen").addEventListener("click", () => {
      if (stage.requestFullscreen) stage.requestFullscreen().catch(() => showMessage(tr("Vollbild ist hier nicht möglich.")));
    });
    document.addEventListener("fullscreenchange", () => {
      const full = fullScreen();
      $("keys").hidden = !full;
      $("view-buttons").hidden = !full;
      if (full) keyLine.show();
      else {
        $("blank").hidden = true;
        keyLine.stop();
        layout.leaveFullScreen(fullScreenParts);
      }
      fitPicture();
    });
    // The keys are the presentation view's (bindInput); each action is a
    // command to the lesson, as the window's control of the same name.
    // Whether the action was the page's.
    function carry(action) {
      if (action.name === "leave") {
        document.exitFullscreen();
        return true;
      }
      if (action.name === "blank") {
        $("blank").hidden = !$("blank").hidden;
        return true;
      }
      if (action.name === "") return false;
      show(lesson.viewAction(action.id));
      return true;
    }
    document.addEventListener("keydown", (event) => {
      if (!fullScreen() || held()) return;
      keyLine.show();
      const action = input.keyAction(event);
      // Browsers take Escape themselves; where one hands it on, it still
      // leaves full screen.
      if (carry(action) && action.name !== "leave") event.preventDefault();
    });
    // A touch brings the key line back, as a key does.
    stage.addEventListener("pointerdown", () => {
      if (fullScreen()) keyLine.show();
    });
    // The touch buttons press their keys. They take no focus, so that a key
    // pressed after a tap is not also a press of the button.
    for (const button of $("view-buttons").children) {
      button.addEventListener("mousedown", (event) => event.preventDefault());
      button.addEventListener("click", () => {
        if (fullScreen() && !held()) carry(input.keyAction({ key: button.dataset.key }));
      });
    }

    // Pictures to keep: PNG at the scale chosen, saved or copied.
    function pictureBlob() {
      const image = lesson.composed(Number($("scale").value));
      const target = document.createElement("canvas");
      target.width = image.width;
      target.height = image.height;
      target.getContext("2d").putImageData(image, 0, 0);
      return new Promise((resolve, reject) =>
        target.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no picture"))), "image/png"));
    }
    $("save").addEventListener("click", async () => {
      const blob = await pictureBlob();
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = "lurenta.png";
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
    $("copy").addEventListener("click", async () => {
      try {
        await navigator.clipboard.write([new ClipboardItem({ "image/png": pictureBlob() })]);
      } catch (e) {
        showMessage(tr("Das Bild ließ sich nicht in die Zwischenablage kopieren."));
      }
    });
    // The link for what the picture shows: the command line's options.
    $("link").addEventListener("click", async () => {
      const address = location.href.split(/[?#]/)[0] + "?" + lesson.linkQuery();
      try {
        await navigator.clipboard.writeText(address);
      } catch (e) {
        showMessage(tr("Der Link ließ sich nicht kopieren: %1", address));
      }
    });

    $("info").addEventListener("click", () => informationBox.showModal());

    // Start-up as the address asks.
    show(lesson.open(location.search));
    showArrangement();
    fitPicture();
    document.body.dataset.ready = "true";
    // For measuring (benchmarks/web_frame.sh): when the first picture
    // stood, and the page's own way from a command to the screen.
    window.lurentaFirstPicture = performance.now();
    window.lurentaPage = { lesson, show };
  }

  LurentaEngine().then((engine) => startPage(bindEngine(engine), bindInput(engine)));
})();
