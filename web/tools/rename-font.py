#!/usr/bin/python3
# Copyright 2026 The Aeris400 demo authors
# SPDX-License-Identifier: MIT
#
# Gives a cut-down font a family name of our own. Under the SIL Open Font License a subset is a
# Modified Version, which must not be presented under the original's (possibly reserved) name; the
# copyright and licence records stay as they are. The 'head' timestamp is left at the source
# font's value, so that the page stays byte for byte the same from build to build.
#
# rename-font.py FONT.woff2 OLD-FAMILY NEW-FAMILY
import sys

from fontTools.ttLib import TTFont

# Family, unique identifier, full name, PostScript name, typographic family and subfamily.
RENAMED_IDS = (1, 3, 4, 6, 16, 17)


def renamed(text, old, new):
    return text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))


def main(path, old, new):
    font = TTFont(path, recalcTimestamp=False)
    for record in font["name"].names:
        if record.nameID in RENAMED_IDS:
            record.string = renamed(record.toUnicode(), old, new)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [renamed(name, old, new) for name in cff.fontNames]
        top = cff[0]
        for key in ("FamilyName", "FullName"):
            if hasattr(top, key):
                setattr(top, key, renamed(getattr(top, key), old, new))
    left = [r.nameID for r in font["name"].names if r.nameID in RENAMED_IDS and old in r.toUnicode()]
    if left:
        sys.exit(f"{path}: name records {left} still carry {old!r}")
    for kept in (0, 13, 14):
        if font["name"].getDebugName(kept) is None:
            sys.exit(f"{path}: name record {kept} (copyright or licence) is missing")
    font.save(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
