// The web page's figures, measured in Debian's headless Chromium on this machine (not a test):
//
//   node bench/web/figures.mjs [BUILD_DIR]      (default build/web; scripts/web builds it)
//
// Prints:
//   size    every file a player downloads, compressed as the page's server sends it (gzip -9),
//           and the total
//   first   from the start of the page's load (navigation) to the engine's first frame drawn
//           (the title's first picture), from the local server, the median of 5 fresh loads
//   idle    main-thread CPU of the page (Chromium's TaskDuration) per second, over 10 s of a dealt
//           turtle (board 3) left alone once it has settled, and the frames run in that time;
//           once without an audio device (the sound's share) and once as a player has it
//   frame   mean wall time of one engine frame while a finger drags over the turtle (every
//           animation frame runs one), on the software rasteriser (SwiftShader's WebGL)
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
const { setUp, viewports, waitForStart, waitForStill } = await import(resolve(here, "../../tests/web/harness.mjs"));
const buildDir = resolve(process.argv[2] || resolve(here, "../../build/web"));

// ---- size ----------------------------------------------------------------------------------------
const shipped = ["index.html", "mahjong-page.js", "mahjong-page.css", "mahjong.js", "mahjong.worker.js", "mahjong.wasm",
  "mahjong-data.js", "mahjong-data.data"];
let raw = 0;
let packed = 0;
console.log("size (bytes as sent, gzip -9; raw in brackets)");
for (const name of shipped) {
  const data = readFileSync(join(buildDir, name));
  const gz = gzipSync(data, { level: 9 }).length;
  raw += data.length;
  packed += gz;
  console.log(`  ${name.padEnd(20)} ${String(gz).padStart(9)}  (${data.length})`);
}
console.log(`  ${"total".padEnd(20)} ${String(packed).padStart(9)}  (${raw})  = ${(packed / 1e6).toFixed(2)} MB`);

const env = await setUp(buildDir);
try {
  // ---- first picture ------------------------------------------------------------------------------
  const firsts = [];
  for (let i = 0; i < 5; i++) {
    const context = await env.browser.newContext({ ...viewports.desktop });
    const page = await context.newPage();
    await page.goto(env.base);
    await waitForStart(page);
    await page.waitForFunction(() => window.Module._mahjong_frames_run() >= 1, null, { timeout: 60000, polling: "raf" });
    firsts.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first   ${(firsts[2] / 1000).toFixed(2)} s median (${firsts.map((t) => (t / 1000).toFixed(2)).join(", ")})`);

  // ---- idle and a frame of play ---------------------------------------------------------------------
  // The same still turtle twice: as a player has it, and without an audio device (the page given
  // no Web Audio, so the game plays silent), which tells the sound's share of the idle figure.
  const idle = async (withAudio) => {
    const context = await env.browser.newContext({ ...viewports.desktop });
    if (!withAudio) await context.addInitScript(() => { delete window.AudioContext; delete window.webkitAudioContext; });
    const page = await context.newPage();
    await page.goto(env.base + "?scene=GameScene&board=3");
    await waitForStart(page);
    await waitForStill(page, 180000);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const task = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    const counts = () => page.evaluate(() => [window.Module._mahjong_frames_run(), window.Module._mahjong_frame_seconds()]);
    const t0 = await task();
    const [f0] = await counts();
    const w0 = Date.now();
    await new Promise((ok) => setTimeout(ok, 10000));
    const t1 = await task();
    const [f1] = await counts();
    const wall = (Date.now() - w0) / 1000;
    console.log(`idle    ${(((t1 - t0) / wall) * 1000).toFixed(2)} ms of main-thread CPU per second, ${f1 - f0} frames in ${wall.toFixed(1)} s` +
                (withAudio ? "" : " (no audio device)"));
    return { context, page, counts };
  };
  await (await idle(false)).context.close();
  const { context, page, counts } = await idle(true);

  // A drag across the board: the game follows the pointer every frame.
  const [g0, s0] = await counts();
  await page.mouse.move(300, 400);
  await page.mouse.down();
  for (let i = 0; i < 180; i++) await page.mouse.move(300 + (i % 60) * 10, 400 + (i % 30) * 5);
  await page.mouse.up();
  const [g1, s1] = await counts();
  console.log(`frame   ${(((s1 - s0) / Math.max(1, g1 - g0)) * 1000).toFixed(2)} ms mean over ${g1 - g0} frames of a drag`);
  await context.close();
} finally {
  await env.close();
}
