// Loads the game and binds it to the browser.
import build from "./build.js";
import { Display } from "./display.js";
import { download } from "./download.js";
import { Failure } from "./failure.js";
import { Game } from "./game.js";
import { Keyboard } from "./keyboard.js";
import { Network } from "./network.js";
import { Pages } from "./pages.js";
import { Painting } from "./painting.js";
import { Save } from "./save.js";
import { Sound } from "./sound.js";
import { connectTouch } from "./touch.js";

const GLANCE_MILLISECONDS = 500;

const canvas = document.querySelector("canvas");
const game = new Game(fail);
const pages = new Pages(build.pictures, () => (painting.isStale = true));
const painting = new Painting(pages, fail);
const sound = new Sound(build.audio);
const keyboard = new Keyboard();

function fail(error) {
  console.error(error);
  sound.stopMusic();
  showFailure(error.reason ?? "crash");
}

function chooseSeed() {
  const given = new URLSearchParams(location.search).get("seed");
  return /^\d+$/.test(given) ? Number(given) : crypto.getRandomValues(new Uint32Array(1))[0];
}

function followVisibility() {
  const sleep = () => {
    game.call("CancelTouch");
    game.call("Suspend");
    sound.pause();
  };
  document.addEventListener("visibilitychange", () => (document.hidden ? sleep() : sound.resume()));
  addEventListener("pagehide", sleep);
}

function wakeOnTouch() {
  for (const type of ["pointerdown", "pointerup", "touchend"]) canvas.addEventListener(type, () => sound.wake());
  canvas.addEventListener("pointerup", Save.askToKeep, { once: true });
}

async function titleIsUp() {
  const takesTaps = () => game.isRunning && game.dump().widgets.some((widget) => widget.tappable);
  do await new Promise((resolve) => setTimeout(resolve, GLANCE_MILLISECONDS));
  while (!takesTaps());
  await pages.settled();
  performance.mark("playable");
}

// The rest waits for the title. The service worker then finds it all in the browser's cache.
async function keepForOffline() {
  await titleIsUp();
  await pages.prefetch();
  await sound.prefetch();
  // At a new address, a new build's worker is installed now rather than when the browser sees fit.
  const bundle = import.meta.url.split("/").slice(-2)[0];
  await navigator.serviceWorker?.register(`service_worker.js?${bundle}`);
}

async function start() {
  if (!window.WebAssembly) throw new Failure("browser");
  const [files, save] = await Promise.all([download(build.essentials), Save.claim()]);
  await painting.open(canvas, files["font.woff2"]);
  await game.start(files, { save, network: new Network(), sound, keyboard, painting }, chooseSeed());
  wakeOnTouch();
  connectTouch(canvas, game);
  keyboard.connect(game);
  followVisibility();
  new Display(canvas, game, painting).run(keyboard);

  document.getElementById("notice").hidden = true;
  window.happo = game; // for scripts that play
  keepForOffline().catch(console.warn);
}

start().catch(fail);
