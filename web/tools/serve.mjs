// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Serves a folder (the site, build/web/site) on 127.0.0.1 as a plain static host would: the
// right content types, compressed when the browser accepts it, and the service worker never
// taken from an HTTP cache. For trying the site, for its tests and for audits; never for a network.
//
// node serve.mjs DIR [--port 8400]
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".json": "application/json",
};

// Resolves to { url, close, requests }; port 0 takes a free one; requests() counts what it served.
export function serveFolder(dir, port = 0) {
  const root = resolve(dir);
  let requests = 0;
  const compressed = new Map(); // by file and time of change: compressed once, as a host keeps it
  const gzipped = (file, body) => {
    const key = `${file}@${statSync(file).mtimeMs}`;
    if (!compressed.has(key)) compressed.set(key, gzipSync(body, { level: 9 }));
    return compressed.get(key);
  };
  const server = createServer((request, response) => {
    ++requests;
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const body = readFileSync(file);
      const headers = {
        "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
        "Cache-Control": file.endsWith("sw.js") ? "no-cache" : "max-age=3600",
        "X-Content-Type-Options": "nosniff",
      };
      const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && !file.endsWith(".png");
      response.writeHead(200, gzip ? { ...headers, "Content-Encoding": "gzip", Vary: "Accept-Encoding" } : headers);
      response.end(request.method === "HEAD" ? undefined : gzip ? gzipped(file, body) : body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  });
  return new Promise((done) => {
    server.listen(port, "127.0.0.1", () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      done({ url, requests: () => requests, close: () => new Promise((c) => server.close(c)) });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir, ...rest] = process.argv.slice(2);
  const i = rest.indexOf("--port");
  const { url } = await serveFolder(dir, i < 0 ? 8400 : Number(rest[i + 1]));
  console.log(`Serving ${resolve(dir)} at ${url} (Ctrl+C ends)`);
}
