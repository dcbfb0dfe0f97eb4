#!/usr/bin/env bash
# Where a frame's time goes, measured in one run on one machine, side by
# side: the engine's pass (native), the window's real frame and the
# full-screen view's frame on a 1920 x 1080 X screen, the engine's pass in
# WebAssembly under node, and the page's frame in headless Chromium; for
# w = 1 and w = 3, with the wave field off and on. Each figure is printed
# with its ratio to the engine's native pass of the same lesson; the
# window's and the view's also with their ratio to the engine's pass after
# a run's pause, which is what the engine costs within their frames.
#   bash benchmarks/side_by_side.sh [FRAMES]
# After scripts/test.sh (the normal build, the browser edition and its
# driver). Processor time of the program's thread where the program is
# native; the browser's clock for the page. A benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${LURENTA_NATIVE_BUILD:-build}
frames=${1:-1000}
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
cmake --build "$native" -j"$(nproc)" --target bench_engine_pass presentation_cost >/dev/null

"$native/benchmarks/engine/bench_engine_pass" >> "$figures"
node build-web/engine/benchmarks/engine/bench_engine_pass.js | sed 's/^engine/wasm/' >> "$figures"
for w in 1,00 3,00; do
  bash tests/e2e/on_virtual_screen.sh 1920x1080 bash -c \
    "openbox --sm-disable & sleep 1; '$native/benchmarks/presentation_cost' $frames --w $w --short" >> "$figures"
done
for field in "" --field; do
  NODE_PATH=$PWD/build-web/browser-driver/node_modules \
    node benchmarks/web_frame.js build-web/site 4000 $field >> "$figures"
done

python3 - "$figures" <<'PY'
import re, sys
figures = {}
for line in open(sys.argv[1]):
    if m := re.match(r"engine after a pause w1=(\d,\d\d)&w2=\S+&steps=16(&field=1)?: pass ([\d.]+)", line):
        figures[("paced", m[1], bool(m[2]))] = float(m[3])
    elif m := re.match(r"(engine|wasm) w1=(\d,\d\d)&w2=\S+&steps=16(&field=1)?: pass ([\d.]+)", line):
        figures[(m[1], m[2], bool(m[3]))] = float(m[4])
    elif m := re.match(r"(engine|wasm) first period \S+: slowest pass ([\d.]+)", line):
        figures[(m[1], "first", False)] = float(m[2])
    elif m := re.match(r"window w=(\d,\d\d) first period: slowest frame ([\d.]+)", line):
        figures[("window", "first " + m[1], False)] = float(m[2])
    elif m := re.match(r"(window|view) w=(\d,\d\d)( field)?: frame ([\d.]+)", line):
        figures[(m[1], m[2], bool(m[3]))] = float(m[4])
    elif m := re.match(r"browser w=(\d,\d\d)( field)?: frame ([\d.]+)", line):
        figures[("page", m[1], bool(m[2]))] = float(m[3])
columns = [("engine", "engine pass"), ("window", "window frame"), ("view", "full-screen frame"),
           ("wasm", "WebAssembly pass"), ("page", "page frame"), ("paced", "engine after a pause")]
print("%-14s" % "lesson" + "".join("%22s" % title for _, title in columns))
for w in ("1,00", "3,00"):
    for field in (False, True):
        base = figures.get(("engine", w, field))
        row = "%-14s" % ("w=%s%s" % (w, " field" if field else ""))
        for key, _ in columns:
            value = figures.get((key, w, field))
            if value is None:
                row += "%22s" % "-"
            else:
                row += "%22s" % ("%.1f us (%.1fx)" % (value, value / base))
        print(row)
# A real frame comes after a pause, in which the machine's other work
# takes the caches: its engine's share is the pass after a pause.
print("to the engine's pass after a pause (a run's shortest, 10 ms):")
for w in ("1,00", "3,00"):
    for field in (False, True):
        base = figures.get(("paced", w, field))
        if base is None:
            continue
        shares = ["%s %.1fx" % (title, figures[(key, w, field)] / base)
                  for key, title in (("window", "window frame"), ("view", "full-screen frame"))
                  if (key, w, field) in figures]
        print("  w=%s%s: %s" % (w, " field" if field else "", ", ".join(shares)))
for w in ("1,00", "3,00"):
    if ("window", "first " + w, False) in figures:
        print("slowest frame of a run's first period (16 steps, w = %s), window: %.1f us"
              % (w, figures[("window", "first " + w, False)]))
for key in ("engine", "wasm"):
    if (key, "first", False) in figures:
        print("slowest pass of a run's first period (8 steps, w = 3), %s: %.1f us" % (key, figures[(key, "first", False)]))
PY
