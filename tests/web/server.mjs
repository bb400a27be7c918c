// A static server for the web build, on the loopback address only.
//
//   node tests/web/server.mjs DIR [--port N]      (N = 0: any free port; prints the address)
//
// Files go out compressed (gzip) when the browser accepts it, as a web server would send them,
// with the types a browser needs (application/wasm for the module's streaming compile) and the
// two headers that make the page cross-origin isolated, without which a browser gives it no
// shared memory for the game's threads. Besides
// the build's files it serves a stand-in for the consent wording's server under /test-consent/
// (good, slow, broken, huge), which the browser tests route the game's request to.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".xml": "application/xml",
};

export const consentWording =
  '<?xml version="1.0" encoding="UTF-8"?>\n' +
  "<gdpr><dialog><titleText>Served by the test server</titleText><text1>May we show you ads that suit you?</text1>" +
  "<text2>Then the ads will not use your data.</text2><yesText>Sure</yesText><noText>Rather not</noText>" +
  "<enableCheck>yes</enableCheck></dialog></gdpr>";

const cache = new Map();
async function body(path, gzip) {
  const key = path + (gzip ? ":gz" : "");
  const info = await stat(path);
  const hit = cache.get(key);
  if (hit && hit.mtime === info.mtimeMs) return hit.data;
  let data = await readFile(path);
  if (gzip) data = gzipSync(data, { level: 9 });
  cache.set(key, { mtime: info.mtimeMs, data });
  return data;
}

export function startServer(dir, port = 0, options = {}) {
  const root = resolve(dir);
  const consent = options.consentWording ?? consentWording;
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const cors = { "Access-Control-Allow-Origin": "*" };
    if (url.pathname.startsWith("/test-consent/")) {
      const kind = url.pathname.slice("/test-consent/".length);
      if (kind === "good") {
        res.writeHead(200, { ...cors, "Content-Type": "application/xml" });
        res.end(consent);
      } else if (kind === "slow") {
        // Past any time-out the game gives the request.
        setTimeout(() => {
          res.writeHead(200, { ...cors, "Content-Type": "application/xml" });
          res.end(consent);
        }, 20000);
      } else if (kind === "huge") {
        res.writeHead(200, { ...cors, "Content-Type": "application/xml" });
        res.end("<gdpr>" + "x".repeat(3 << 20) + "</gdpr>");
      } else {
        res.writeHead(500, { ...cors, "Content-Type": "text/plain" });
        res.end("broken");
      }
      return;
    }
    let path = normalize(decodeURIComponent(url.pathname));
    if (path.endsWith("/")) path += "index.html";
    const file = join(root, path);
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const gzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "") && !options.noCompression;
      const data = await body(file, gzip);
      const headers = {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "Cross-Origin-Opener-Policy": "same-origin",
        "Cross-Origin-Embedder-Policy": "require-corp",
      };
      if (gzip) headers["Content-Encoding"] = "gzip";
      headers["Content-Length"] = data.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : data);
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found");
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => ok(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const dir = args.find((a) => !a.startsWith("--")) || ".";
  const i = args.indexOf("--port");
  const port = i >= 0 ? Number(args[i + 1]) : 8080;
  const server = await startServer(dir, port);
  console.log(`Serving ${resolve(dir)} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
