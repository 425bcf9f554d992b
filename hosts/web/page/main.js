// Loads the game and binds it to the browser.
import build from "./build.js";
import { Display } from "./display.js";
import { download } from "./download.js";
import { Easel } from "./easel.js";
import { Failure } from "./failure.js";
import { Game } from "./game.js";
import { Keyboard } from "./keyboard.js";
import { Network } from "./network.js";
import { Pages } from "./pages.js";
import { Save } from "./save.js";
import { Sound } from "./sound.js";
import { connectTouch } from "./touch.js";

const canvas = document.querySelector("canvas");
const game = new Game(fail);
const display = new Display(canvas, game);
const pages = new Pages(build.pictures, () => display.repaint());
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

// The rest arrives while the title is up. The worker then finds it all in the browser's cache.
async function keepForOffline() {
  await pages.prefetch();
  await sound.prefetch();
  // At a new address, a new build's worker is installed now rather than when the browser sees fit.
  const bundle = import.meta.url.split("/").slice(-2)[0];
  await navigator.serviceWorker?.register(`service_worker.js?${bundle}`);
}

async function start() {
  if (!window.WebAssembly) throw new Failure("browser");
  const [files, save] = await Promise.all([download(build.essentials), Save.claim()]);
  document.fonts.add(await new FontFace("Happo", files["font.woff2"], { weight: "bold" }).load());

  const easel = new Easel(canvas, pages);
  await game.start(files, { save, network: new Network(), sound, keyboard, easel }, chooseSeed());
  wakeOnTouch();
  connectTouch(canvas, game);
  keyboard.connect(game);
  followVisibility();
  display.run(keyboard);

  await pages.settled();
  if (!game.isRunning) return;
  document.getElementById("notice").hidden = true;
  performance.mark("playable");
  window.happo = game; // for scripts that play
  keepForOffline().catch(console.warn);
}

start().catch(fail);
