#!/usr/bin/env python3
"""make_guide.py --program LURENTA --out DIR [--check]

Builds the teachers' guide: for each language the guide's text with every
task marker ({{aufgabe NAME}} in German, {{task NAME}} in English) replaced
by the task's picture, the program's own description of it, its link for
the browser edition and the command line that writes the picture. The pictures and words come from
the program itself, run with the task's options (tasks.tsv), so that the
guide never shows a picture the program no longer draws.

With --check, only checks a built guide: every picture it names exists as
a PNG of the picture's size, and no marker is left."""
import argparse
import os
import re
import shlex
import struct
import subprocess
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
# Each language: its text, its marker word, the locale the program runs in,
# and the words around a task.
LANGUAGES = {
    "de": {"text": "lehrerhandreichung.md", "marker": "aufgabe", "locale": "C.UTF-8",
           "open": "In der Browserausgabe öffnen", "says": "Lurenta beschreibt das Bild so"},
    "en": {"text": "teachers_guide.md", "marker": "task", "locale": "en_US.UTF-8",
           "open": "Open in the browser edition", "says": "Lurenta describes the picture so"},
}
PICTURE_SIZE = (650, 522)
# The options that take no value: a link gives them as name=1.
FLAGS = {"lines", "field", "chain", "grating"}


def read_tasks():
    tasks = {}
    with open(os.path.join(HERE, "tasks.tsv"), encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            name, options = line.rstrip("\n").split("\t")
            tasks[name] = shlex.split(options)
    return tasks


def link_query(options):
    """The browser edition's query for command-line options."""
    pairs, i = [], 0
    while i < len(options):
        name = options[i][2:]
        if name in FLAGS:
            pairs.append((name, "1"))
            i += 1
        else:
            pairs.append((name, options[i + 1]))
            i += 2
    return "?" + "&".join(f"{name}={urllib.parse.quote(value, safe=',.-')}" for name, value in pairs)


def run(program, locale, arguments):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANG=locale)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    done = subprocess.run([program, *arguments], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{program} {' '.join(arguments)} failed: {done.stderr.strip()}")
    return done.stdout.strip()


def build(program, out):
    tasks = read_tasks()
    used = set()
    for language, words in LANGUAGES.items():
        folder = os.path.join(out, language)
        os.makedirs(os.path.join(folder, "pictures"), exist_ok=True)
        with open(os.path.join(HERE, words["text"]), encoding="utf-8") as source:
            text = source.read()

        def task(match):
            name = match.group(1)
            if name not in tasks:
                sys.exit(f"{words['text']}: no task {name} in tasks.tsv")
            used.add(name)
            options = tasks[name]
            run(program, words["locale"], ["--picture", os.path.join(folder, "pictures", f"{name}.png"), *options])
            described = run(program, words["locale"], ["--describe", *options])
            return (f"![{described}](pictures/{name}.png)\n\n"
                    f"*{words['says']}:* {described}\n\n"
                    f"[{words['open']}](index.html{link_query(options)}) · "
                    f"`lurenta --picture {name}.png {' '.join(shlex.quote(o) for o in options)}`")

        text = re.sub(r"\{\{" + words["marker"] + r" ([a-z0-9-]+)\}\}", task, text)
        with open(os.path.join(folder, words["text"]), "w", encoding="utf-8") as target:
            target.write(text)
    unused = set(tasks) - used
    if unused:
        sys.exit(f"tasks.tsv: tasks no guide shows: {', '.join(sorted(unused))}")


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check(out):
    problems = []
    for language, words in LANGUAGES.items():
        folder = os.path.join(out, language)
        path = os.path.join(folder, words["text"])
        if not os.path.exists(path):
            problems.append(f"{path} was not built")
            continue
        with open(path, encoding="utf-8") as built:
            text = built.read()
        if "{{" in text:
            problems.append(f"{path}: a marker is left")
        pictures = re.findall(r"\]\((pictures/[^)]+\.png)\)", text)
        if not pictures:
            problems.append(f"{path} shows no picture")
        for picture in pictures:
            size = png_size(os.path.join(folder, picture)) if os.path.exists(os.path.join(folder, picture)) else None
            if size != PICTURE_SIZE:
                problems.append(f"{path}: {picture} is {'missing' if size is None else size}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--print-links", action="store_true", help="each task's name, query and options, as JSON")
    arguments = parser.parse_args()
    if arguments.print_links:
        import json
        print(json.dumps({name: {"query": link_query(options), "options": options}
                          for name, options in read_tasks().items()}))
        return 0
    if not arguments.out or not (arguments.check or arguments.program):
        parser.error("--out and either --check or --program are needed")
    if arguments.check:
        return check(arguments.out)
    build(arguments.program, arguments.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
