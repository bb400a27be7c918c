// The page around the game: checks what the browser has, keeps one game per browser profile,
// turns the page's address into the game's command line, shows a loading bar while the files
// download, and starts the game's module.
"use strict";
(function () {
  const message = document.getElementById("message");
  const loading = document.getElementById("loading");
  const fill = document.getElementById("loading-fill");

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
    document.getElementById("canvas").style.visibility = "hidden";
    window.mahjongMessage = text;
  }

  function hasWebGL() {
    try {
      const c = document.createElement("canvas");
      return !!(c.getContext("webgl2") || c.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }

  // The address's options as the game's command line: ?scene=GameScene&board=3&game=7,
  // &autoplay=1, &ads=test, &verbose=1. The game checks them as it checks its command line.
  const flags = { autoplay: "--autoplay", verbose: "--verbose" };
  // `test=1` is the page's own: the browser tests' report of the board (never a player's option).
  function commandLine(search) {
    const args = [];
    for (const [key, value] of new URLSearchParams(search)) {
      if (key === "test") continue;
      if (key in flags) {
        if (value === "1" || value === "" || value === "true") args.push(flags[key]);
        else if (value !== "0" && value !== "false") args.push("--" + key + "=" + value);
      } else {
        args.push("--" + key, value);
      }
    }
    return args;
  }

  // The game's screens are laid out for landscape, down to a 4:3 tablet (the game has no upright
  // layout: on the desktop too a tall window crops the title and crowds the bar). A narrower
  // window (a phone held upright) gets the widest 4:3 canvas it holds, in the middle of the part
  // between the cut-out and the home bar (the safe area's top and bottom insets), so that every
  // screen shows whole and nothing of it lies under the cut-out; turned sideways, the phone's
  // whole window is the canvas again, and the game keeps its controls inside the safe area it is
  // told. SDL follows the canvas's CSS size at every resize (this listener runs before SDL's).
  const kNarrowestAspect = 4 / 3;
  const canvas = document.getElementById("canvas");
  const probe = document.getElementById("safe-area-probe");
  const box = { left: 0, top: 0, width: 0, height: 0 };
  function insets() {
    const s = getComputedStyle(probe);
    return [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map((v) => parseFloat(v) || 0);
  }
  function fitCanvas() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    box.width = w;
    box.left = 0;
    if (w / h < kNarrowestAspect) {
      const [top, , bottom] = insets();
      box.height = Math.round(w / kNarrowestAspect);
      const room = h - top - bottom;
      box.top = room >= box.height ? top + Math.floor((room - box.height) / 2) : Math.max(0, Math.floor((h - box.height) / 2));
    } else {
      box.height = h;
      box.top = 0;
    }
    canvas.style.width = box.width + "px";
    canvas.style.height = box.height + "px";
    canvas.style.top = box.top + "px";
  }
  fitCanvas();
  window.addEventListener("resize", fitCanvas);

  function start() {
    window.mahjongState = "loading";
    const Module = (window.Module = {
      canvas: document.getElementById("canvas"),
      arguments: commandLine(window.location.search),
      mahjongTestHooks: new URLSearchParams(window.location.search).get("test") === "1",
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      mahjongOpenedLinks: [],
      mahjongShowMessage: showMessage,
      mahjongStarted: () => {
        loading.hidden = true;
        window.mahjongState = "running";
      },
      setStatus: () => {},
      totalDependencies: 0,
      monitorRunDependencies: (left) => {
        Module.totalDependencies = Math.max(Module.totalDependencies, left);
      },
      onAbort: (what) => showMessage("The game stopped: " + what),
    });
    // The download's own progress (the data package reports it through setStatus).
    Module.setStatus = (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) {
        const share = Math.round((100 * Number(m[1])) / Number(m[2]));
        fill.style.width = share + "%";
        loading.setAttribute("aria-valuenow", String(share));
      }
    };
    // What the game keeps inside: the safe area of a phone with a cut-out, in canvas pixels: the
    // window's insets, less the part of them outside the canvas.
    Module.mahjongSafeArea = () => {
      const r = window.devicePixelRatio || 1;
      const outside = [box.top, 0, window.innerHeight - box.top - box.height, 0];
      return insets().map((v, i) => Math.max(0, v - outside[i]) * r);
    };
    Module.mahjongCanvasSize = () => [box.width, box.height];
    for (const src of ["mahjong-data.js", "mahjong.js"]) {
      const script = document.createElement("script");
      script.src = src;
      script.async = false;
      script.onerror = () => showMessage("The game's files could not be loaded (" + src + "). Reload the page to try again.");
      document.body.appendChild(script);
    }
  }

  if (typeof WebAssembly !== "object") {
    showMessage("This browser cannot run the game: it has no WebAssembly.");
    return;
  }
  if (!hasWebGL()) {
    showMessage("This browser cannot run the game: it has no WebGL.");
    return;
  }
  const alreadyOpen = "Mahjong Solitaire is already open in another tab; play it there, or close it and reload this page.";
  // One game per browser profile: two tabs would each write their own progress over the other's.
  // The lock lasts as long as this tab; the browser drops it when the tab closes or crashes.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request("mahjong-solitaire-game", { ifAvailable: true }, (lock) => {
      if (!lock) {
        window.mahjongState = "refused";
        showMessage(alreadyOpen);
        return undefined;
      }
      start();
      return new Promise(() => {});  // held until the tab goes
    });
  } else {
    start();
  }
})();
