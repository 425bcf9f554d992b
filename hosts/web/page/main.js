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

// Hidden, or held sideways under the notice to turn the phone.
function sleep() {
  game.call("CancelTouch");
  game.call("Suspend");
  sound.pause();
}

function followVisibility() {
  document.addEventListener("visibilitychange", () => (document.hidden ? sleep() : sound.resume()));
  addEventListener("pagehide", sleep);
}

// A browser lets sound start only in what it counts as a gesture, which a finger's first touch is not.
function wakeOnTouch() {
  for (const type of ["pointerup", "touchend", "click"]) canvas.addEventListener(type, () => sound.wake());
  canvas.addEventListener("pointerup", Save.askToKeep, { once: true });
}

// The first frame that shows the title whole, and takes taps, is the moment that the game is playable.
let titleIsUp;
const playable = new Promise((resolve) => (titleIsUp = resolve));
const showsTheTitle = () => {
  const { scene, widgets } = game.dump();
  return scene === "Awake" && widgets.some((widget) => widget.tappable);
};
const markPlayable = () => {
  performance.mark("playable");
  titleIsUp();
};

// The title shown whole, or left: a player may tap on before all its pictures have come, and then it
// is never whole.
async function doneWithTheTitle() {
  let look;
  const left = new Promise((resolve) => {
    look = setInterval(() => game.dump().scene !== "Awake" && resolve(), 500);
  });
  await Promise.race([playable, left]);
  clearInterval(look);
}

// The rest waits for the title. The service worker then finds it all in the browser's cache.
async function keepForOffline() {
  await doneWithTheTitle();
  await pages.prefetch();
  await sound.prefetch();
  // At a new address, a new build's worker is installed now rather than when the browser sees fit.
  const bundle = import.meta.url.split("/").slice(-2)[0];
  await navigator.serviceWorker?.register(`service_worker.js?${bundle}`);
}

async function start() {
  if (!window.WebAssembly) throw new Failure("browser");
  pages.ask(build.pictures.title);
  // The code compiles, the painter takes the font and the save is read, all at once.
  const files = download(build.essentials);
  const [module, save] = await Promise.all([
    files.then((arrived) => Game.compile(arrived["game.wasm"])),
    Save.claim(),
    files.then((arrived) => painting.open(canvas, arrived["font.woff2"])),
  ]);
  await game.start(module, await files, { save, network: new Network(), sound, keyboard, painting }, chooseSeed());
  wakeOnTouch();
  connectTouch(canvas, game);
  keyboard.connect(game);
  followVisibility();
  new Display(canvas, game, painting).run(keyboard, {
    isAwaited: showsTheTitle,
    onShown: markPlayable,
    onTurned: (turned) => (turned ? sleep() : sound.resume()),
  });

  document.getElementById("notice").hidden = true;
  window.happo = game; // for scripts that play
  keepForOffline().catch(console.warn);
}

start().catch(fail);
