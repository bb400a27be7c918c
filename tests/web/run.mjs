// The web page's tests in a real browser (Debian's Chromium, headless, through Playwright):
//
//   node tests/web/run.mjs BUILD_DIR GROUP       GROUP: screens, journey, storage, tabs, address, idle, consent
//
// Each group is one ctest case (web.GROUP). Screenshots go to BUILD_DIR/test-shots.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { resolve } from "node:path";
import {
  colourCount,
  frames,
  openPage,
  runCases,
  sceneName,
  tap,
  tapUntilScene,
  waitForScene,
  whereIs,
  setUp,
  shotDir,
  viewports,
  waitForStart,
  waitForStill,
} from "./harness.mjs";

const [buildDir, group] = process.argv.slice(2);
if (!buildDir || !group) {
  console.error("usage: node tests/web/run.mjs BUILD_DIR GROUP");
  process.exit(2);
}
const env = await setUp(buildDir);
const shots = shotDir(buildDir);

async function fresh(viewport = "phone") {
  return env.browser.newContext({ ...viewports[viewport] });
}

const savePath = "/home/web_user/.local/share/mahjong/progress.sqlite";
function storedText(page) {
  return page.evaluate((path) => {
    const FS = window.Module.FS;
    try {
      return new TextDecoder("latin1").decode(FS.readFile(path));
    } catch (e) {
      return "";
    }
  }, savePath);
}

const groups = {
  // Every screen a fresh profile shows first, and a dealt board, on the three screens: the canvas
  // fills the window at the device's pixel ratio and carries a drawn picture.
  screens: Object.keys(viewports).flatMap((name) => [
    [
      `${name}: first screen`,
      async () => {
        const context = await fresh(name);
        const page = await openPage(context, env.base);
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await waitForStill(page);
        // The canvas: the whole window, or its widest 4:3 part on an upright phone, at the
        // device's pixel ratio.
        const size = await page.evaluate(() => {
          const r = canvas.getBoundingClientRect();
          return [canvas.width, canvas.height, r.width, r.height, innerWidth, innerHeight, devicePixelRatio];
        });
        const [cw, ch, w, h, iw, ih, dpr] = size;
        assert.equal(w, iw, `canvas ${size}`);
        assert.equal(h, iw / ih < 4 / 3 ? Math.round(iw * 0.75) : ih, `canvas ${size}`);
        assert.ok(Math.abs(cw - w * dpr) <= 1 && Math.abs(ch - h * dpr) <= 1, `canvas pixels ${size}`);
        const png = await page.screenshot({ path: resolve(shots, `${name}-first.png`) });
        assert.ok((await colourCount(page, png)) > 40, "the first screen is drawn");
        // The browser's own lines about addresses it could not load (the consent wording's
        // server, which does not resolve here) are the network's, not the game's.
        const errors = page.log.filter(
          (l) => (l.startsWith("error") || l.startsWith("pageerror")) && !l.includes("Failed to load resource"),
        );
        assert.deepEqual(errors, []);
        await context.close();
      },
    ],
    [
      `${name}: a dealt board`,
      async () => {
        const context = await fresh(name);
        const page = await openPage(context, env.base + "?scene=GameScene&board=3");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await waitForStill(page);
        const png = await page.screenshot({ path: resolve(shots, `${name}-board3.png`) });
        assert.ok((await colourCount(page, png)) > 40, "the board is drawn");
        await context.close();
      },
    ],
  ]),

  // A fresh profile by taps, as a player goes: the consent question, the title, the level select,
  // the tile style, a board dealt (with the first game's tutorial page over it).
  journey: ["phone", "tablet"].map((name) => [
    `${name}: from the consent question to a dealt board, by taps`,
    async () => {
      const context = await fresh(name);
      const page = await openPage(context, env.base);
      assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
      await waitForStill(page);
      assert.equal(await sceneName(page), "FirstScene");
      await page.screenshot({ path: resolve(shots, `${name}-consent.png`) });
      const step = async (button, scenes, next) => {
        const scene = await tapUntilScene(page, button, scenes);
        await whereIs(page, next[scene] || next);
        await page.screenshot({ path: resolve(shots, `${name}-${scene}.png`) });
        return scene;
      };
      await step("YesButton", "TitleScene", "PlayButton");
      await step("PlayButton", "LevelSelectScene", "1");
      // The first board goes by the tile-style screen where the game asks for a style first.
      if ((await step("1", ["TileSelectScene", "GameScene"], { TileSelectScene: "ContinueButton", GameScene: "OptionsButton" })) ===
          "TileSelectScene")
        await step("ContinueButton", "GameScene", "OptionsButton");
      // The board once it is dealt and settled.
      await waitForStill(page, 180000);
      const png = await page.screenshot({ path: resolve(shots, `${name}-board-dealt.png`) });
      assert.ok((await colourCount(page, png)) > 40, "the board is drawn");
      assert.equal(await sceneName(page), "GameScene");
      await context.close();
    },
  ]),

  // The save lives in the browser's storage: an autoplayed win is there after a reload.
  storage: [
    [
      "an autoplayed win survives a reload",
      async () => {
        const context = await fresh("desktop");
        const page = await openPage(context, env.base + "?scene=GameScene&board=2&autoplay=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await page.waitForFunction(
          (path) => {
            try {
              return new TextDecoder("latin1").decode(window.Module.FS.readFile(path)).includes("level2isBeaten");
            } catch (e) {
              return false;
            }
          },
          savePath,
          { timeout: 180000, polling: 500 },
        );
        // Written through to IndexedDB after the flush (the page counts the copies).
        await page.waitForFunction(() => window.Module.mahjongStorage.writes > 0 && !window.Module.mahjongStorage.syncing, null, {
          timeout: 30000,
        });
        await page.goto(env.base);
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        const text = await storedText(page);
        assert.ok(text.includes("level2isBeaten"), "the win is kept");
        assert.ok(text.includes("level2bestTime"), "the best time is kept");
        await context.close();
      },
    ],
  ],

  // One game per browser profile: a second tab is refused and the first plays on.
  tabs: [
    [
      "a second tab is refused, the first plays on",
      async () => {
        const context = await fresh("desktop");
        const first = await openPage(context, env.base);
        assert.deepEqual(await waitForStart(first), { running: true });
        const second = await openPage(context, env.base);
        const result = await waitForStart(second);
        assert.match(result.message || "", /already open in another tab/);
        await second.screenshot({ path: resolve(shots, "second-tab.png") });
        await waitForStill(first);
        const before = await frames(first);
        await first.bringToFront();
        await first.mouse.move(300, 300);
        await first.mouse.move(320, 320);
        await first.waitForFunction((n) => window.Module._mahjong_frames_run() > n, before, { timeout: 30000 });
        await context.close();
      },
    ],
  ],

  // The address's options go through the command line's checks, with its messages.
  address: [
    ...[
      ["?board=99", /there is no board 99; the game has \d+/],
      ["?board=abc", /--board needs a board number/],
      ["?game=7", /--game needs --board/],
      ["?scene=Nowhere", /there is no scene named 'Nowhere'/],
      ["?ads=many", /--ads needs none or test/],
    ].map(([query, expected]) => [
      `${query} is refused`,
      async () => {
        const context = await fresh("desktop");
        const page = await openPage(context, env.base + query);
        const result = await waitForStart(page);
        assert.match(result.message || "", expected);
        await context.close();
      },
    ]),
    [
      "?scene=GameScene&board=3&game=7&ads=test&verbose=1 starts",
      async () => {
        const context = await fresh("desktop");
        const page = await openPage(context, env.base + "?scene=GameScene&board=3&game=7&ads=test&verbose=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await waitForStill(page);
        // verbose: the log's ordinary lines reach the console too.
        assert.ok(page.log.some((l) => l.includes("mahjong: data in")), page.log.join("\n"));
        await context.close();
      },
    ],
  ],

  // The consent wording comes through the browser's fetch: the game's request for its address is
  // routed to the local server (good, slow, broken, too large) or fails as offline; every case
  // but the good one leaves the question in the dialog's own wording.
  consent: [
    ["good", /titleText=Served by the test server/],
    ["slow", /GDPRDialogController::GetText .+/],
    ["broken", /GDPRDialogController::GetText HTTP 500/],
    ["huge", /GDPRDialogController::GetText the reply is larger than/],
    ["offline", /GDPRDialogController::GetText .+/],
  ].map(([kind, expected]) => [
    `the wording, ${kind}`,
    async () => {
      const context = await fresh("tablet");
      await context.route("https://www.mahjong.example/gdpr/**", async (route) => {
        if (kind === "offline") return route.abort("internetdisconnected");
        // Fetched from the local server and handed to the page as the reply (a slow one may
        // arrive after the game gave up on the request).
        const reply = await fetch(env.base + "test-consent/" + kind);
        const body = Buffer.from(await reply.arrayBuffer());
        await route
          .fulfill({ status: reply.status, headers: { "Access-Control-Allow-Origin": "*" }, body })
          .catch(() => {});
      });
      const started = Date.now();
      const page = await openPage(context, env.base + "?verbose=1");
      assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
      const line = () => page.log.find((l) => /titleText=|GDPRDialogController::GetText ./.test(l));
      // The console's lines arrive here, not in the page: polled until the answer is in.
      const deadline = Date.now() + 60000;
      while (!line() && Date.now() < deadline) await new Promise((ok) => setTimeout(ok, 200));
      assert.match(line() || "", expected, page.log.join("\n"));
      if (kind === "slow") {
        // The dialog's own time-out (2 s), not the server's 20 s, ended the request.
        assert.ok(Date.now() - started < 20000, "the slow server was given up on");
      }
      await waitForStill(page);
      await page.screenshot({ path: resolve(shots, `consent-${kind}.png`) });
      await context.close();
    },
  ]),

  // While nothing moves the loop sleeps: no frames run, and input wakes it.
  idle: [
    [
      "a still board runs no frames; a touch wakes it",
      async () => {
        const context = await fresh("phone");
        const page = await openPage(context, env.base + "?scene=GameScene&board=1");
        assert.deepEqual(await waitForStart(page), { running: true });
        await waitForStill(page);
        const before = await frames(page);
        await page.waitForTimeout(0);
        await page.evaluate(() => new Promise((ok) => setTimeout(ok, 3000)));
        const after = await frames(page);
        // At most the wake-ups the engine schedules (one a second at most) in three seconds.
        assert.ok(after - before <= 8, `frames while still: ${after - before}`);
        await page.touchscreen.tap(200, 600);
        await page.waitForFunction((n) => window.Module._mahjong_frames_run() > n + 1, after, { timeout: 30000 });
        await context.close();
      },
    ],
  ],
};

const cases = groups[group];
if (!cases) {
  console.error(`no group ${group}; the groups are ${Object.keys(groups).join(", ")}`);
  process.exit(2);
}
try {
  await runCases(cases);
} finally {
  await env.close();
}
