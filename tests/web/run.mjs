// The web page's tests in a real browser (Debian's Chromium, headless, through Playwright):
//
//   node tests/web/run.mjs BUILD_DIR GROUP [PART]   GROUP: screens, journey, storage, tabs, address, idle, consent
//
// Each group is one ctest case (web.GROUP). Screenshots go to BUILD_DIR/test-shots.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { resolve } from "node:path";
import {
  boardReport,
  canvasBox,
  closeTutorial,
  line,
  matchPair,
  touchGesture,
  colourCount,
  freePair,
  isShown,
  tapUntil,
  waitForBoard,
  waitForStored,
  whereIsSettled,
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

const [buildDir, group, only] = process.argv.slice(2);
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

  // An upright phone with a cut-out and a home bar (the browser's safe-area insets set through
  // DevTools): the 4:3 band sits in the middle of the part between them, clear of both.
  cutout: [
    [
      "phone: the band centred between the cut-out and the home bar",
      async () => {
        const context = await fresh("phone");
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        const [top, bottom] = [48, 34];
        await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top, bottom, left: 0, right: 0 } });
        page.log = [];
        await page.goto(env.base);
        assert.deepEqual(await waitForStart(page), { running: true });
        await waitForStill(page);
        const box = await canvasBox(page);
        const [w, h] = [viewports.phone.viewport.width, viewports.phone.viewport.height];
        assert.equal(box.width, w);
        assert.equal(box.height, Math.round(w * 0.75));
        assert.ok(box.top >= top && box.top + box.height <= h - bottom, `clear of the insets: ${JSON.stringify(box)}`);
        const above = box.top - top, below = h - bottom - box.top - box.height;
        assert.ok(Math.abs(above - below) <= 1, `in the middle: ${above} above, ${below} below`);
        await page.screenshot({ path: resolve(shots, "phone-cutout-first.png") });
        await context.close();
      },
    ],
  ],

  // A fresh profile by taps, as a player goes: the consent question, the title, the level select,
  // the tile style, a board dealt (with the first game's tutorial pages over it), pairs matched by
  // tapping free tiles of one face where they are drawn, a match taken back, the options dialog,
  // and its way out to the title, which then offers to carry the board on.
  journey: ["phone", "tablet"].map((name) => [
    `${name}: from the consent question through a played board back to the title, by taps`,
    async () => {
      const context = await fresh(name);
      const page = await openPage(context, env.base + "?test=1");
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
      const dealt = await waitForBoard(page, (r) => r.ready, "a dealt board");
      assert.ok(dealt.tiles.length >= 8 && dealt.tiles.every((t) => t.w > 10 && t.h > 10), JSON.stringify(dealt));

      // Three pairs, each two taps on free tiles of one face. The tutorial's pages go first (a
      // tap on their close button each, as long as one is up).
      let report = dealt;
      const matched = [];
      for (let pair = 0; pair < 3; pair++) {
        await closeTutorial(page);
        const two = freePair(report);
        assert.ok(two, `a free pair on the board: ${JSON.stringify(report.tiles)}`);
        report = await matchPair(page, two);
        matched.push(two);
      }
      assert.equal(report.tiles.length, dealt.tiles.length - 6);
      assert.ok(report.canUndo, "a match can be taken back");
      await page.screenshot({ path: resolve(shots, `${name}-board-played.png`) });

      // Undo: the last pair comes back, at the places it had, and the count of moves goes down.
      // (A tap while the last match still plays out may be taken before undo is allowed: tapped
      // again, as a player would.)
      await closeTutorial(page);
      const last = matched[matched.length - 1];
      const undone = await tapUntil(
        page,
        "UndoButton",
        () => waitForBoard(
          page,
          (r) => r.moves === report.moves - 1 && last.every((m) => r.tiles.some((t) => t.id === m.id)),
          "the last pair back after undo",
          5000,
        ),
      );
      for (const m of last) {
        const back = undone.tiles.find((t) => t.id === m.id);
        assert.equal(back.face, m.face);
        assert.ok(Math.abs(back.x - m.x) < 2 && Math.abs(back.y - m.y) < 2, `tile ${m.id} back in its place`);
      }

      // The options dialog, then its way out to the title, which offers to carry the board on.
      await tapUntil(page, "OptionsButton", () => whereIs(page, "OptionsDialog/QuitButton", 5000));
      await whereIsSettled(page, "OptionsDialog/QuitButton");
      await page.screenshot({ path: resolve(shots, `${name}-options.png`) });
      assert.equal(await sceneName(page), "GameScene");
      await tapUntilScene(page, "OptionsDialog/QuitButton", "TitleScene");
      await whereIsSettled(page, "ContinueGameButton");
      await page.screenshot({ path: resolve(shots, `${name}-title-continue.png`) });
      const errors = page.log.filter((l) => l.startsWith("pageerror"));
      assert.deepEqual(errors, []);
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
    [
      "a board left mid-way is carried on after a reload, at the same position",
      async () => {
        const context = await fresh("desktop");
        // From the first screen to the first board, as a player goes (the consent question's
        // answer is saved with the first move's flush).
        const page = await openPage(context, env.base + "?test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await tapUntilScene(page, "YesButton", "TitleScene");
        await tapUntilScene(page, "PlayButton", "LevelSelectScene");
        if ((await tapUntilScene(page, "1", ["TileSelectScene", "GameScene"])) === "TileSelectScene")
          await tapUntilScene(page, "ContinueButton", "GameScene");
        let report = await waitForBoard(page, (r) => r.ready, "a dealt board", 120000);
        for (let pair = 0; pair < 2; pair++) {
          await closeTutorial(page);
          const two = freePair(report);
          assert.ok(two, "a free pair");
          const writes = await page.evaluate(() => window.Module.mahjongStorage.writes);
          report = await matchPair(page, two);
          // The match's flush asked for a copy in the frame the report saw the match in.
          await waitForStored(page, writes);
        }
        const left = report.tiles.map((t) => `${t.id}:${t.face}`).sort();
        await page.goto(env.base + "?scene=TitleScene&test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await tapUntilScene(page, "ContinueGameButton", "GameScene");
        const carried = await waitForBoard(page, (r) => r.ready, "the board carried on", 120000);
        assert.deepEqual(carried.tiles.map((t) => `${t.id}:${t.face}`).sort(), left, "the same tiles in play");
        assert.equal(carried.moves, report.moves, "the same moves made");
        assert.ok(carried.canUndo, "the moves can still be taken back");
        await context.close();
      },
    ],
    [
      "an answer not flushed yet is kept when the page is hidden, and after a reload",
      async () => {
        const context = await fresh("tablet");
        const page = await openPage(context, env.base + "?test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await tapUntilScene(page, "YesButton", "TitleScene");
        // The answer is the game's to flush; until then only the page's memory has it.
        const writes = await page.evaluate(() => window.Module.mahjongStorage.writes);
        // The browser hides the page (a tab switched away, the phone's home screen).
        await page.evaluate(() => {
          Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
          document.dispatchEvent(new Event("visibilitychange"));
        });
        await waitForStored(page, writes);
        assert.ok((await storedText(page)).includes("GDPR_npa"), "the answer is in the save");
        await page.goto(env.base + "?test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await waitForScene(page, "TitleScene", 90000);
        await whereIsSettled(page, "PlayButton");
        assert.equal(await isShown(page, "YesButton"), false, "the question is not asked again");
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

  // Touch gestures through Chromium's own touch input: a swipe turns the level select's pages; on
  // the board, the zoom button enlarges it and a drag with one finger, or with two, pans it (the
  // game zooms in by its button, not by pinching: two fingers spread on the board leave its size
  // as it is; a double tap or the zoom-out button zoom out).
  gestures: [
    [
      "phone: a swipe turns the level select to its next page and back",
      async () => {
        const context = await fresh("phone");
        const page = await openPage(context, env.base + "?scene=LevelSelectScene&test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        const first = await whereIsSettled(page, "Page1");
        const second = await whereIs(page, "Page2");
        const box = await canvasBox(page);
        assert.ok(second.x > box.left + box.width, "the second page starts off the screen");
        const y = box.top + box.height / 2;
        const [left, right] = [box.left + box.width * 0.2, box.left + box.width * 0.8];
        await touchGesture(page, [line([right, y], [left, y])]);
        await page.waitForFunction(
          (x) => {
            const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], ["Page2"]) >> 2;
            return Math.abs(window.Module.HEAPF32[at + 1] - x) < 2;
          },
          (first.x - box.left) / box.width * (await page.evaluate(() => canvas.width)),
          { timeout: 30000, polling: 100 },
        );
        await page.screenshot({ path: resolve(shots, "phone-level-select-page2.png") });
        await touchGesture(page, [line([left, y], [right, y])]);
        await page.waitForFunction(
          (x) => {
            const at = window.Module.ccall("mahjong_object_on_screen", "number", ["string"], ["Page1"]) >> 2;
            return Math.abs(window.Module.HEAPF32[at + 1] - x) < 2;
          },
          (first.x - box.left) / box.width * (await page.evaluate(() => canvas.width)),
          { timeout: 30000, polling: 100 },
        );
        await context.close();
      },
    ],
    [
      "phone: zoom in, pan with one finger and with two, a two-finger spread, a double tap and the button zoom out",
      async () => {
        const context = await fresh("phone");
        const page = await openPage(context, env.base + "?scene=GameScene&board=3&test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await waitForBoard(page, (r) => r.ready, "a dealt board", 120000);
        await closeTutorial(page);
        const box = await canvasBox(page);
        const still = async () => {
          // The board's report twice, half a second apart, the same: nothing slides any more.
          for (;;) {
            const a = await boardReport(page);
            await page.waitForTimeout(500);
            const b = await boardReport(page);
            if (JSON.stringify(a.tiles) === JSON.stringify(b.tiles)) return b;
          }
        };
        const before = await still();
        const probe = before.tiles[Math.floor(before.tiles.length / 2)];
        const tile = (r) => r.tiles.find((t) => t.id === probe.id);

        // The zoom button; the notice that explains the zoom the first times is put away.
        const zoomIn = async () => {
          await tapUntil(page, "ZoomInButton", () => whereIs(page, "ZoomOutButton", 5000));
          await whereIsSettled(page, "ZoomOutButton");
          if (await isShown(page, "ZoomPopupDialog/OkButton"))
            await tapUntil(page, "ZoomPopupDialog/OkButton", async () => {
              if (await isShown(page, "ZoomPopupDialog")) throw new Error("the zoom notice is still up");
            });
          return still();
        };
        const zoomed = await zoomIn();
        assert.ok(Math.abs(tile(zoomed).w / probe.w - 2) < 0.05, `twice the size: ${probe.w} -> ${tile(zoomed).w}`);

        // One finger drags the enlarged board the way it moves.
        const cx = box.left + box.width / 2, cy = box.top + box.height * 0.6;
        await touchGesture(page, [line([cx, cy], [cx + 40, cy + 20])]);
        const dragged = await still();
        assert.ok(tile(dragged).x > tile(zoomed).x + 10 && tile(dragged).y > tile(zoomed).y + 5, "dragged right and down");
        // Two fingers moving together pan it too.
        await touchGesture(page, [line([cx - 40, cy], [cx - 80, cy - 20]), line([cx + 40, cy], [cx, cy - 20])]);
        const panned = await still();
        assert.ok(tile(panned).x < tile(dragged).x - 10 && tile(panned).y < tile(dragged).y - 5, "panned left and up");
        // Two fingers spreading apart: no pinch zoom (the tile under the first finger may be
        // pressed, as the board takes two touches as a release).
        await touchGesture(page, [line([cx - 20, cy], [cx - 100, cy]), line([cx + 20, cy], [cx + 100, cy])]);
        const spread = await still();
        assert.ok(Math.abs(tile(spread).w - tile(zoomed).w) < 0.5, "the size stays");

        // A double tap brings the whole board back, at its size and place (each tap held for a
        // few frames, as a finger does).
        for (let i = 0; i < 2; i++) await touchGesture(page, [[[cx, cy], [cx, cy], [cx, cy], [cx, cy]]], 20);
        const unzoomed = await waitForBoard(
          page,
          (r) => Math.abs(tile(r).w - probe.w) < 0.5 && Math.abs(tile(r).x - probe.x) < 1,
          "the board back at its size after a double tap",
        );
        assert.ok(Math.abs(tile(unzoomed).y - probe.y) < 1);

        // Zoomed in again, the zoom-out button brings it back too.
        await zoomIn();
        const back = await tapUntil(page, "ZoomOutButton", () =>
          waitForBoard(
            page,
            (r) => Math.abs(tile(r).w - probe.w) < 0.5 && Math.abs(tile(r).x - probe.x) < 1,
            "the board back at its size",
            5000,
          ),
        );
        assert.ok(Math.abs(tile(back).y - probe.y) < 1);
        await context.close();
      },
    ],
  ],

  // The keyboard's Escape is the back key; links open in a new tab after the engine's address
  // check.
  keys: [
    [
      "desktop: Escape goes back from the level select to the title",
      async () => {
        const context = await fresh("desktop");
        const page = await openPage(context, env.base + "?scene=LevelSelectScene&test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await whereIsSettled(page, "1");
        const deadline = Date.now() + 60000;
        while ((await sceneName(page)) !== "TitleScene") {
          assert.ok(Date.now() < deadline, "Escape never led to the title");
          await page.keyboard.press("Escape");
          await waitForScene(page, "TitleScene", 4000).catch(() => {});
        }
        await context.close();
      },
    ],
    [
      "desktop: a game pad's B button goes back (the Gamepad API read while the loop sleeps)",
      async () => {
        const context = await fresh("desktop");
        // A pad of the browser's standard mapping, in place of navigator.getGamepads: the page
        // reads its state as it reads a real one's.
        await context.addInitScript(() => {
          const button = (down) => ({ pressed: down, touched: down, value: down ? 1 : 0 });
          const pad = { id: "Test pad", index: 0, connected: true, mapping: "standard", timestamp: 1, axes: [0, 0, 0, 0],
                        buttons: Array.from({ length: 17 }, () => button(false)) };
          navigator.getGamepads = () => [pad, null, null, null];
          window.testPad = {
            connect() {
              const e = new Event("gamepadconnected");
              e.gamepad = pad;
              window.dispatchEvent(e);
            },
            set(i, down) {
              pad.buttons[i] = button(down);
              pad.timestamp++;
            },
          };
        });
        const page = await openPage(context, env.base + "?scene=LevelSelectScene&test=1&verbose=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        await whereIsSettled(page, "1");
        await page.evaluate(() => window.testPad.connect());
        const connected = Date.now() + 30000;
        while (!page.log.some((l) => l.includes("game controller"))) {
          assert.ok(Date.now() < connected, "the pad was never opened");
          await page.waitForTimeout(100);
        }
        // No other input: the press is read by the loop's own wake-ups, once it sleeps again.
        const sleeps = await page.evaluate(() => window.Module._mahjong_loop_sleeps());
        await page.waitForFunction((n) => window.Module._mahjong_loop_sleeps() > n + 2, sleeps, { timeout: 30000, polling: 50 });
        await page.evaluate(() => window.testPad.set(1, true));
        await page.evaluate(() => new Promise((ok) => setTimeout(ok, 300)));
        await page.evaluate(() => window.testPad.set(1, false));
        await waitForScene(page, "TitleScene", 30000);
        await context.close();
      },
    ],
    [
      "tablet: a link opens in a new tab; other schemes are refused",
      async () => {
        const context = await fresh("tablet");
        // Nothing leaves this machine: the new tab's address is answered here.
        await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) => route.fulfill({ status: 200, body: "elsewhere" }));
        const page = await openPage(context, env.base + "?scene=TitleScene&test=1");
        assert.deepEqual(await waitForStart(page), { running: true }, page.log.join("\n"));
        const open = (url) => page.evaluate((u) => window.Module.ccall("mahjong_test_open_link", "number", ["string"], [u]), url);
        for (const refused of ["javascript:alert(1)", "file:///etc/passwd", "data:text/html,x", "ftp://example.com/"])
          assert.equal(await open(refused), 0, refused);
        assert.deepEqual(await page.evaluate(() => window.Module.mahjongOpenedLinks), [], "no refused address reached the browser");
        for (const allowed of ["https://www.example.com/more-games", "http://example.com/"]) {
          const [tab, opened] = await Promise.all([context.waitForEvent("page", { timeout: 30000 }), open(allowed)]);
          assert.equal(opened, 1, allowed);
          await tab.waitForLoadState();
          assert.equal(tab.url(), allowed);
          // The game's page stays where it was, without a handle on the new tab.
          assert.equal(await tab.evaluate(() => window.opener), null);
          await tab.close();
        }
        await context.close();
      },
    ],
  ],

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

// A third argument runs only the group's cases whose names hold it.
const cases = groups[group]?.filter(([name]) => !only || name.includes(only));
if (!cases) {
  console.error(`no group ${group}; the groups are ${Object.keys(groups).join(", ")}`);
  process.exit(2);
}
try {
  await runCases(cases);
} finally {
  await env.close();
}
