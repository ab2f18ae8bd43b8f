#!/usr/bin/env python3
"""Writes the telephone's dialog scripts into data/dialogs/ (committed).

A script alternates partner lines and groups of the player's answers, linked
by node numbers; a negative link ends the call with that result code. Each
line reads: id, next, "text". The scripts themselves are in gen_bewerbung.py,
gen_firma.py and gen_kunde.py. Before writing, every script is checked: every
link names a node of the right role, every node is reachable, no partner line
and answer group share a number. Run from this folder.
"""
import os
import sys

import gen_bewerbung
import gen_firma
import gen_kunde

OUT = os.path.join("..", "..", "data", "dialogs")
# Scripts that begin with the player's answers (incoming calls).
def startet_mit_antwort(name):
    return name.startswith("kunde_") or name.startswith("kunden_")


def check(name, s):
    partner = {}
    antworten = {}
    for e in s:
        tab = partner if e[0] == "P" else antworten
        if e[1] in partner or e[1] in antworten:
            raise SystemExit(f"{name}: node {e[1]} twice")
        tab[e[1]] = e
    start = 0
    todo = [("A" if startet_mit_antwort(name) else "P", start)]
    seen = set()
    while todo:
        rolle, n = todo.pop()
        if (rolle, n) in seen:
            continue
        seen.add((rolle, n))
        if rolle == "P":
            if n not in partner:
                raise SystemExit(f"{name}: partner line {n} missing")
            nxt = partner[n][3]
            if nxt >= 0:
                todo.append(("A", nxt))
        else:
            if n not in antworten:
                raise SystemExit(f"{name}: answers {n} missing")
            for _, nxt in antworten[n][2]:
                if nxt >= 0:
                    todo.append(("P", nxt))
    for n in partner:
        if ("P", n) not in seen:
            raise SystemExit(f"{name}: partner line {n} unreachable")
    for n in antworten:
        if ("A", n) not in seen:
            raise SystemExit(f"{name}: answers {n} unreachable")


def zeilen(s):
    out = []
    for e in s:
        if e[0] == "P":
            out.append(f'{e[1]}, {e[3]}, "{e[2]}"')
        else:
            out += [f'{e[1]}, {nxt}, "{t}"' for t, nxt in e[2]]
    return out


def main():
    alle = {}
    for mod in (gen_bewerbung, gen_firma, gen_kunde):
        alle.update(mod.scripts())
    if len(alle) != 67:
        raise SystemExit(f"expected 67 scripts, got {len(alle)}")
    for name, s in alle.items():
        check(name, s)
    os.makedirs(OUT, exist_ok=True)
    for name, s in sorted(alle.items()):
        with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(zeilen(s)) + "\n")
    print(f"{len(alle)} scripts written to {OUT}")


if __name__ == "__main__":
    sys.exit(main())
