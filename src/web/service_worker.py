#!/usr/bin/env python3
"""The page's service worker for one build of the folder:

    service_worker.py TEMPLATE SITE_DIR

writes SITE_DIR/service_worker.js from TEMPLATE with the list of every
other file of the folder and a version made from their names and bytes,
so that any change to the folder is a new cache."""
import hashlib
import json
import os
import sys

WORKER = "service_worker.js"


def main():
    template, site = sys.argv[1], sys.argv[2]
    files = sorted(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
                   for folder, _, names in os.walk(site) for name in names)
    files = [f for f in files if f != WORKER]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            content = f.read()
        digest.update(f"{name}\0{len(content)}\0".encode() + content)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@FILES@", json.dumps(files)).replace("@VERSION@", digest.hexdigest()[:16])
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
