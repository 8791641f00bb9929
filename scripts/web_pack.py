#!/usr/bin/env python3
"""Puts the browser build's page together: the page, game.js and game.wasm, and the data
folder, each file stored gzip-compressed (the page unpacks it) except the help pages,
which the browser opens as they are. files.json lists what the page downloads, and which
files the game needs before its window opens. The same inputs give the same bytes.

usage: web_pack.py <game folder> <obj folder> <out folder>
"""
import gzip
import json
import os
import re
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEFT_OUT = ("data/editor/",)          # the editor's own pictures: not the game's
# What the game reads before its window opens (the page starts it with these, the rest
# comes while the dialog waits): the catalogue and the start-up dialog's pictures.
DIALOG_LAYOUT = os.path.join(ROOT, "shell/entry/DialogLayout.h")


def first_files():
    with open(DIALOG_LAYOUT) as f:
        pictures = re.findall(r'kDialog\w*Picture = "([^"]+)"', f.read())
    if not pictures:
        sys.exit("web_pack: no dialog pictures named in " + DIALOG_LAYOUT)
    return {"zumbo.ini", *pictures}


def stored_name(path):
    return path + ".gz"


def pack(source, target):
    with open(source, "rb") as f:
        raw = f.read()
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as z:
            z.write(raw)
    return os.path.getsize(target)


def data_files(game):
    files = ["zumbo.ini"]
    for folder, dirs, names in os.walk(os.path.join(game, "data")):
        dirs.sort()
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(folder, name), game)
            if name.startswith(".") or rel.startswith(LEFT_OUT):
                continue
            files.append(rel)
    return files


def main():
    game, obj, out = sys.argv[1:4]
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    for name in ("index.html", "page.js", "data.js", "page.css"):
        shutil.copy(os.path.join(ROOT, "web", name), out)
    for name in ("game.js", "game.wasm"):
        shutil.copy(os.path.join(obj, name), out)
    shutil.copy(os.path.join(game, "icons/hicolor/128x128/apps/zumborumble.png"), os.path.join(out, "icon.png"))
    manifest = []
    first = first_files()
    for rel in data_files(game):
        source = os.path.join(game, rel)
        if rel.startswith("data/help/"):
            os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
            shutil.copy(source, os.path.join(out, rel))
            manifest.append({"path": rel, "packed": False, "stored": os.path.getsize(source)})
        else:
            size = pack(source, os.path.join(out, stored_name(rel)))
            manifest.append({"path": rel, "packed": True, "stored": size})
        manifest[-1]["first"] = rel in first or rel.startswith("data/help/")   # Help is in the dialog
    with open(os.path.join(out, "files.json"), "w") as f:
        json.dump({"files": manifest}, f, indent=0, sort_keys=True)
        f.write("\n")
    total = sum(m["stored"] for m in manifest)
    print(f"web_pack: {len(manifest)} data files, {total} bytes to download")


if __name__ == "__main__":
    main()
