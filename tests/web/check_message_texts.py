#!/usr/bin/env python3
"""check_message_texts.py MESSAGE_TEXTS ENGLISH_TEXTS_PY TS_FILE...

Fails where the page and the engine disagree about a message: the page's
English table (made by english_texts.py from the translation files, as the
build makes it) lacks the text of a message the engine can give, or its
English has other placeholders."""
import json
import re
import subprocess
import sys
import tempfile


def main():
    lister, english_texts, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.NamedTemporaryFile(suffix=".js") as out:
        subprocess.run([sys.executable, english_texts, out.name, *ts_files], check=True)
        script = open(out.name, encoding="utf-8").read()
    table = json.loads(script.split("window.lurentaEnglish = ", 1)[1].rstrip().rstrip(";"))
    texts = subprocess.run([lister], check=True, capture_output=True, text=True).stdout.splitlines()
    if not texts:
        sys.exit("the engine names no messages")
    problems = []
    for german in texts:
        if german not in table:
            problems.append(f"no English for {german!r}")
        elif sorted(re.findall(r"%\d", german)) != sorted(re.findall(r"%\d", table[german])):
            problems.append(f"other placeholders in English for {german!r}: {table[german]!r}")
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
