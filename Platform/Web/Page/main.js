// Loads the game, hands it the browser's ports, and runs its frames.

import { Speaker } from "./audio.js";
import { TEXTS, WASM_SIZE } from "./build.js";
import { followBack, followKeyboard } from "./keys.js";
import loadModule from "./quorvane.js";
import { Renderer } from "./renderer.js";
import { Storage } from "./storage.js";

// After a stall, or while the page is hidden, bars and countdowns wait rather than jump.
const LONGEST_FRAME = 0.25;

async function showProgress(response) {
  const reader = response.body.getReader();
  for (let loaded = 0, chunk; !(chunk = await reader.read()).done;) {
    notice.progress((loaded += chunk.value.length) / WASM_SIZE);
  }
}

/** Compiles the game while it is still arriving. */
async function loadGame() {
  const response = await fetch("quorvane.wasm");
  if (!response.ok) throw new Error(`The game's code is missing: ${response.status}`);
  // Not every host knows the type, and streaming insists on it.
  const typed = new Response(response.clone().body, { headers: { "Content-Type": "application/wasm" } });
  const [compiled] = await Promise.all([WebAssembly.compileStreaming(typed), showProgress(response)]);
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, done) => {
      WebAssembly.instantiate(compiled, imports).then(done).catch(reject);
      return {};
    };
    loadModule({ instantiateWasm }).then(resolve, reject);
  });
}

function run(module, storage) {
  const speaker = new Speaker();
  let ended = false;
  let frameAskedFor = false;
  let lastFrame;

  function end(message) {
    ended = true;
    speaker.close();
    notice.end(message);
  }

  // A game that has failed in the middle of a rule must not go on to save what it left behind.
  function guarded(work) {
    if (ended) return;
    try {
      work();
    } catch (error) {
      console.error(error);
      end("游戏出现异常，已停止运行。存档未受影响。");
    }
  }

  function frame(now) {
    frameAskedFor = false;
    guarded(() => {
      const busy = game.frame(Math.min((now - (lastFrame ?? now)) / 1000, LONGEST_FRAME));
      renderer.render();
      lastFrame = busy ? now : undefined;
      if (busy) askForFrame();
    });
  }

  function askForFrame() {
    if (!frameAskedFor) requestAnimationFrame(frame);
    frameAskedFor = true;
  }

  function send(input) {
    guarded(() => input(game));
    askForFrame();
  }

  const game = new module.Game({
    seed: Math.floor(Math.random() * Number.MAX_SAFE_INTEGER),
    storage,
    music: speaker.source({ loop: true }),
    effects: speaker.source({ loop: false }),
    host: {
      loadText: (name) => TEXTS[name],
      screenWidth: () => Math.round(screen.width * devicePixelRatio),
      openLink: (url) => void open(url, "_blank", "noopener"),
      debugLog: (line) => console.debug(line),
      quit() {
        end("游戏已退出，现在可以关闭此页面。");
        close();
      },
    },
  });
  const renderer = new Renderer(game, document.getElementById("game"), send);
  storage.onOutcome = (ticket, outcome) => send(() => game.storageChanged(ticket, outcome));
  followBack(send);
  followKeyboard(send, renderer);
  notice.loaded();
  frame(performance.now());
  // The start screen goes on screen first. The panels of a game in play are laid out once the page is idle, or by
  // the first input, whichever comes sooner.
  const whenIdle = window.requestIdleCallback ?? setTimeout;
  requestAnimationFrame(() => whenIdle(() => send((game) => game.layOutPanels())));
}

try {
  run(...(await Promise.all([loadGame(), Storage.open()])));
  // Over plain HTTP there is no service worker, and the game simply needs its host.
  navigator.serviceWorker?.register("service-worker.js").catch((error) => console.warn("No offline play:", error));
} catch (error) {
  console.error(error);
  notice.loadFailed();
}
