// What the browser tests share: the build's server, Debian's Chromium through Playwright, the
// three screens, and waits on what the page shows (never fixed sleeps).
import { chromium } from "playwright-core";
import { existsSync, mkdirSync } from "node:fs";
import { resolve } from "node:path";
import { startServer } from "./server.mjs";

export const viewports = {
  phone: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

// Generous: the first start compiles the module and unpacks the data on a loaded machine.
export const kStartTimeout = 120000;

function chromiumPath() {
  const wanted = process.env.MAHJONG_CHROMIUM;
  if (wanted) return wanted;
  for (const dir of (process.env.PATH || "").split(":")) {
    const path = resolve(dir, "chromium");
    if (existsSync(path)) return path;
  }
  throw new Error("no chromium on PATH (set MAHJONG_CHROMIUM to its path)");
}

export async function setUp(buildDir) {
  const server = await startServer(buildDir, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    // No calls out of this machine: background updates, sync and QUIC stay off.
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
      "--enable-unsafe-swiftshader",
    ],
  });
  return {
    base,
    browser,
    async close() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
    },
  };
}

// A page that records what the game writes to the console.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.log = [];
  page.on("console", (m) => page.log.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => page.log.push(`pageerror: ${e.message}`));
  await page.goto(url);
  return page;
}

// Waits until the game runs (or the page shows its message instead); returns which.
export async function waitForStart(page) {
  await page.waitForFunction(() => window.mahjongState === "running" || window.mahjongMessage !== undefined, null, {
    timeout: kStartTimeout,
  });
  return page.evaluate(() => (window.mahjongMessage !== undefined ? { message: window.mahjongMessage } : { running: true }));
}

// The frames the engine has run so far.
export function frames(page) {
  return page.evaluate(() => window.Module._mahjong_frames_run());
}

// Waits until the game has settled: its loop sleeps, waking at most for the engine's own timers
// (at most a few frames in two seconds) instead of drawing every animation frame.
export async function waitForStill(page, timeout = 90000) {
  await page.waitForFunction(
    () => {
      const f = window.Module._mahjong_frames_run();
      const now = performance.now();
      const w = window.__still;
      if (!w || f - w.f > 4) {
        window.__still = { f, at: now };
        return false;
      }
      return now - w.at > 2000;
    },
    null,
    { timeout, polling: 200 },
  );
  await page.evaluate(() => delete window.__still);
}

export function shotDir(buildDir) {
  const dir = resolve(buildDir, "test-shots");
  mkdirSync(dir, { recursive: true });
  return dir;
}

// How many distinct colours (5 bits a channel, every 97th pixel) a PNG screenshot holds: a blank
// or single-colour canvas has a handful, a drawn screen hundreds. The browser decodes it.
export async function colourCount(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] >> 3) * 1024 + (d[i + 1] >> 3) * 32 + (d[i + 2] >> 3));
    return seen.size;
  }, png.toString("base64"));
}

// Runs the named test cases one after another; prints a line per case and exits non-zero when
// any fails.
export async function runCases(cases) {
  let failed = 0;
  for (const [name, fn] of cases) {
    const started = Date.now();
    try {
      await fn();
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}: ${e.stack || e}`);
    }
  }
  console.log(`${cases.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

// The active scene's name.
export function sceneName(page) {
  return page.evaluate(() => window.Module.ccall("mahjong_active_scene", "string", [], []));
}

// Waits until the active scene is this one.
export async function waitForScene(page, name, timeout = 60000) {
  await page.waitForFunction((n) => window.Module.ccall("mahjong_active_scene", "string", [], []) === n, name, {
    timeout,
    polling: 200,
  });
}

// Where the named object is drawn, in the page's CSS pixels; waits until it is drawn.
export async function whereIs(page, name, timeout = 60000) {
  const handle = await page.waitForFunction(
    (n) => {
      const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], [n]) >> 2;
      const f = window.Module.HEAPF32;
      if (!f[at]) return null;
      const r = canvas.getBoundingClientRect();
      const k = r.width / canvas.width;
      return { x: r.left + f[at + 1] * k, y: r.top + f[at + 2] * k };
    },
    name,
    { timeout, polling: 200 },
  );
  return handle.jsonValue();
}

// Taps (or clicks, without a touch screen) the named object where it is drawn.
export async function tap(page, name) {
  const { x, y } = await whereIs(page, name);
  if (page.context()._options?.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y, { delay: 60 });  // down and up in different frames, as a hand does
}

// Taps the named object until one of these scenes is active, as a player taps again when a
// screen still fading in took no notice (each try waits a few seconds for the scene).
export async function tapUntilScene(page, name, scenes, timeout = 90000) {
  const wanted = Array.isArray(scenes) ? scenes : [scenes];
  const deadline = Date.now() + timeout;
  for (;;) {
    await tap(page, name);
    try {
      await page.waitForFunction(
        (w) => w.includes(window.Module.ccall("mahjong_active_scene", "string", [], [])),
        wanted,
        { timeout: 4000, polling: 100 },
      );
      return sceneName(page);
    } catch (e) {
      if (Date.now() > deadline) throw new Error(`tapping ${name} never led to ${wanted.join(" or ")}`);
    }
  }
}

// Whether the named object is drawn now.
export function isShown(page, name) {
  return page.evaluate((n) => {
    const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], [n]) >> 2;
    return window.Module.HEAPF32[at] === 1;
  }, name);
}

// The board in play as the page's test report gives it (the page opened with `test=1`): its
// tiles in play with their faces, freedom and places in the page's CSS pixels.
export async function boardReport(page) {
  return page.evaluate(() => {
    const text = window.Module.ccall("mahjong_test_report", "string", [], []);
    if (!text) return null;
    const report = JSON.parse(text);
    const r = canvas.getBoundingClientRect();
    const k = r.width / canvas.width;
    report.tiles = report.tiles.map(([id, face, free, selected, x, y, w, h]) => ({
      id,
      face,
      free: free === 1,
      selected: selected === 1,
      x: r.left + x * k,
      y: r.top + y * k,
      w: w * k,
      h: h * k,
    }));
    return report;
  });
}

// Two free tiles with the same face, or null.
export function freePair(report) {
  const free = report.tiles.filter((t) => t.free);
  for (let i = 0; i < free.length; i++)
    for (let j = i + 1; j < free.length; j++) if (free[i].face === free[j].face) return [free[i], free[j]];
  return null;
}

// A tap (or a click, without a touch screen) at a point of the page.
export async function tapAt(page, x, y) {
  if (page.context()._options?.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y, { delay: 60 });  // down and up in different frames, as a hand does
}

// Waits until the board's report satisfies `done(report)`; returns that report.
export async function waitForBoard(page, done, what, timeout = 60000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const report = await boardReport(page);
    if (report && done(report)) return report;
    if (Date.now() > deadline) throw new Error(`the board never showed ${what}: ${JSON.stringify(report)?.slice(0, 400)}`);
    await page.waitForTimeout(150);
  }
}

// Puts the first games' tutorial pages away, a tap on the close button of each while one is up
// (each tap waits a little for its page to go).
export async function closeTutorial(page) {
  while (await isShown(page, "TutorialDialog/CloseButton")) {
    await tap(page, "TutorialDialog/CloseButton");
    await page
      .waitForFunction(
        () => {
          const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], ["TutorialDialog"]) >> 2;
          return window.Module.HEAPF32[at] !== 1;
        },
        null,
        { timeout: 5000, polling: 100 },
      )
      .catch(() => {});
  }
}

// Taps the named object until `happened()` resolves (it throws while the tap's effect is not
// there yet); returns what it resolved to.
export async function tapUntil(page, name, happened, timeout = 90000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    await tap(page, name);
    try {
      return await happened();
    } catch (e) {
      if (Date.now() > deadline) throw new Error(`tapping ${name} had no effect: ${e.message}`);
    }
  }
}

// Fingers on the touch screen through Chromium's own input (DevTools' Input.dispatchTouchEvent):
// `tracks` is one list of points per finger, all of the same length; the fingers go down at
// their first points, move through the rest together in steps, and lift at the last.
export async function touchGesture(page, tracks, stepMs = 16) {
  const cdp = await page.context().newCDPSession(page);
  const at = (i) => tracks.map((t, id) => ({ x: t[i][0], y: t[i][1], id, radiusX: 4, radiusY: 4, force: 1 }));
  const steps = tracks[0].length;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(0) });
  for (let i = 1; i < steps; i++) {
    await page.waitForTimeout(stepMs);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(i) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// The points from `from` to `to` in `steps` even steps.
export function line(from, to, steps = 12) {
  return Array.from({ length: steps + 1 }, (_, i) => [
    from[0] + ((to[0] - from[0]) * i) / steps,
    from[1] + ((to[1] - from[1]) * i) / steps,
  ]);
}

// Where the named object is drawn, in canvas pixels, or null when it is not.
export function objectAt(page, name) {
  return page.evaluate((n) => {
    const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], [n]) >> 2;
    const f = window.Module.HEAPF32;
    return f[at] === 1 ? { x: f[at + 1], y: f[at + 2] } : null;
  }, name);
}

// Where the named object is drawn once it has stopped moving (a dialog slides in, a screen fades
// in): the same place in two looks half a second apart. In the page's CSS pixels.
export async function whereIsSettled(page, name, timeout = 60000) {
  const deadline = Date.now() + timeout;
  let before = await whereIs(page, name, timeout);
  for (;;) {
    await page.waitForTimeout(500);
    const now = await whereIs(page, name, timeout);
    if (Math.abs(now.x - before.x) < 0.5 && Math.abs(now.y - before.y) < 0.5) return now;
    if (Date.now() > deadline) throw new Error(`${name} never stopped moving`);
    before = now;
  }
}

// The canvas's place in the page, in CSS pixels.
export function canvasBox(page) {
  return page.evaluate(() => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
}

// Matches two free tiles of one face by tapping them where they are drawn, as a player does: the
// first until it shows selected (a tap while the last match still plays out may go unheeded),
// then the second; returns the board's report once the pair has left it.
export async function matchPair(page, [first, second], timeout = 60000) {
  const before = await boardReport(page);
  const deadline = Date.now() + timeout;
  for (;;) {
    await tapAt(page, first.x, first.y);
    try {
      await waitForBoard(page, (r) => r.tiles.some((t) => t.id === first.id && t.selected), "", 3000);
      break;
    } catch (e) {
      if (Date.now() > deadline) throw new Error(`tile ${first.id} (${first.face}) never showed selected`);
    }
  }
  await tapAt(page, second.x, second.y);
  return waitForBoard(
    page,
    (r) => r.moves === before.moves + 1 && !r.tiles.some((t) => t.id === first.id || t.id === second.id),
    `the match of tiles ${first.id} and ${second.id} (${first.face})`,
    timeout,
  );
}

// Waits until the save is in IndexedDB: more copies than `writes` made, none running or asked for.
export async function waitForStored(page, writes) {
  await page.waitForFunction(
    (n) => {
      const s = window.Module.mahjongStorage;
      return s.writes > n && !s.syncing && !s.again;
    },
    writes,
    { timeout: 30000, polling: 100 },
  );
}
