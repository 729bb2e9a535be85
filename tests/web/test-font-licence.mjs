// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The fonts built into the page are cut-down copies of fonts under the SIL Open Font License:
// each must carry its copyright and licence, and none may go by the original's reserved name.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PAGE_FILE } from "./support/browser.mjs";

// The name records of a font file, by name ID, read with the fontTools that cut the fonts down.
function nameRecords(file) {
  const script =
    "import json, sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\n" +
    "print(json.dumps({r.nameID: r.toUnicode() for r in f['name'].names}))";
  return JSON.parse(execFileSync("/usr/bin/python3", ["-c", script, file], { encoding: "utf8" }));
}

test("each built-in font keeps its copyright and licence under a name of our own", () => {
  const page = readFileSync(PAGE_FILE, "utf8");
  // The fonts are in a script in the page's head, as the data of the FontFace objects it adds.
  const fonts = [...page.matchAll(/new FontFace\("([^"]+)",\w+\("([A-Za-z0-9+/=]+)"\)/g)]
    .map(([, family, data]) => ({ family, data }));
  const work = mkdtempSync(join(tmpdir(), "aeris-fonts-"));
  try {
    assert.equal(fonts.length, 2);
    for (const font of fonts) {
      const file = join(work, `${font.family}.woff2`);
      writeFileSync(file, Buffer.from(font.data, "base64"));
      const names = nameRecords(file);
      assert.match(names[0] ?? "", /Copyright/i, `${font.family}: copyright`);
      assert.match(names[13] ?? "", /SIL Open Font License/, `${font.family}: licence`);
      assert.match(names[14] ?? "", /scripts\.sil\.org\/OFL/, `${font.family}: licence address`);
      assert.equal(names[16] ?? names[1], font.family, "the page names the family the font gives itself");
      for (const id of [1, 3, 4, 6, 16, 17].filter((id) => id in names))
        assert.doesNotMatch(names[id], /Liberation|Comic ?Neue/, `${font.family}: name ID ${id}`);
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
