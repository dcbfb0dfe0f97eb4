#!/usr/bin/env python3
"""english_texts.py OUT.js TS_FILE...

The browser page's English: every finished translation of the program's
translation files as one table, German text to English, written as a
script that sets window.lurentaEnglish. The page takes its texts from the
same translations as the window."""
import json
import sys
import xml.etree.ElementTree as ElementTree


def main():
    out, ts_files = sys.argv[1], sys.argv[2:]
    table = {}
    for ts_file in ts_files:
        for message in ElementTree.parse(ts_file).getroot().iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            table[message.find("source").text] = translation.text
    with open(out, "w", encoding="utf-8") as script:
        script.write('"use strict";\n// Made from the translation files by english_texts.py.\n')
        script.write("window.lurentaEnglish = ")
        script.write(json.dumps(table, ensure_ascii=False, sort_keys=True, indent=1))
        script.write(";\n")


if __name__ == "__main__":
    main()
