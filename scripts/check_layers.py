#!/usr/bin/env python3
"""The game's folders depend one way. Each layer may include itself and the layers below
it; the two pairs whose rules call each other (level <-> play, play <-> frontend) may
include each other, but no other include may point up or close a circle between
folders; and no game file includes tools/ or tests/. Prints each fault as file:line
and exits 1.

Usage: check_layers.py [repository]   (default: the repository holding this script)"""
import os
import re
import sys

# The layers, bottom first. A folder inside a layer (engine/platform/sdl) belongs to it.
LAYERS = ['engine', 'audio', 'shell/glue', 'level', 'play', 'frontend', 'shell/entry']
CALL_EACH_OTHER = [('level', 'play'), ('play', 'frontend')]
ABOVE_THE_GAME = ('tools/', 'tests/')
SOURCE = ('.h', '.hpp', '.cpp', '.cc', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    for layer in sorted(LAYERS, key=len, reverse=True):
        if path == layer or path.startswith(layer + '/'):
            return layer
    return None


def game_files(repo):
    for top in {l.split('/')[0] for l in LAYERS}:
        for root, _, files in os.walk(os.path.join(repo, top)):
            for f in sorted(files):
                if f.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(root, f), repo)


def includes(repo, rel):
    with open(os.path.join(repo, rel), errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def reaches(edges, start, goal):
    seen, todo = set(), [start]
    while todo:
        here = todo.pop()
        if here == goal:
            return True
        if here not in seen:
            seen.add(here)
            todo.extend(b for (a, b) in edges if a == here)
    return False


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    faults, stray, edges = [], [], {}
    for rel in game_files(repo):
        here = layer_of(os.path.dirname(rel))
        if here is None:
            stray.append(f'{rel}: in no layer; add its folder to LAYERS in scripts/check_layers.py')
            continue
        for number, target in includes(repo, rel):
            if target.startswith(ABOVE_THE_GAME):
                faults.append(f'{rel}:{number}: includes {target}: the game never includes tools/ or tests/')
                continue
            there = layer_of(os.path.dirname(target))
            if there is not None and there != here:
                edges.setdefault((here, there), []).append((rel, number, target))
    allowed = {frozenset(p) for p in CALL_EACH_OTHER}
    upward = {e for e in edges if frozenset(e) not in allowed and LAYERS.index(e[1]) > LAYERS.index(e[0])}
    # Upward includes are faults of their own; the rest must not close a circle either
    # (frontend -> level would, through level -> play -> frontend).
    graph = set(edges) - upward
    for (a, b), where in sorted(edges.items()):
        if (a, b) in upward:
            why = f'{b}/ sits above {a}/'
        elif frozenset((a, b)) not in allowed and reaches(graph, b, a):
            why = f'{a}/ -> {b}/ closes a circle between folders'
        else:
            continue
        for rel, number, target in where:
            faults.append(f'{rel}:{number}: includes {target}: {why}')
    for line in stray + faults:
        print(line)
    order = ' < '.join(LAYERS)
    if stray or faults:
        print(f'{len(faults) + len(stray)} layering faults; the order is {order}')
        return 1
    print(f'layers ok: {order}; {len(edges)} folder pairs include downward or call each other')
    return 0


if __name__ == '__main__':
    sys.exit(main())
