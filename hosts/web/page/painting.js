// Gathers a frame's strokes and hands them to the studio.
import { Studio } from "./studio.js";

// A worker that has loaded the font, or null if this browser cannot paint in one.
function startWorker(canvas, font) {
  if (!canvas.transferControlToOffscreen) return null;
  return new Promise((resolve) => {
    const worker = new Worker(new URL("studio_worker.js", import.meta.url), { type: "module" });
    worker.onmessage = ({ data }) => resolve(data === "done" ? worker : null);
    worker.onerror = (event) => {
      event.preventDefault();
      resolve(null);
    };
    worker.postMessage(["useFont", font]);
  });
}

export class Painting {
  isStale = true; // the next frame must paint everything, changed or not
  #pages;
  #onFailure;
  #post;
  #unfinished = 0;
  #strokes = [];

  constructor(pages, onFailure) {
    this.#pages = pages;
    this.#onFailure = onFailure;
  }

  async open(canvas, font) {
    const worker = await startWorker(canvas, font);
    if (worker) {
      worker.onmessage = ({ data }) => this.#hear(data);
      this.#post = (order, transfer) => worker.postMessage(order, transfer);
      const offscreen = canvas.transferControlToOffscreen();
      this.#order(["useCanvas", offscreen], [offscreen]);
    } else {
      const studio = new Studio((report) => this.#hear(report));
      this.#post = (order) => studio.take(order);
      this.#order(["useFont", font]);
      this.#order(["useCanvas", canvas]);
    }
  }

  get isBusy() {
    return this.#unfinished > 0;
  }

  add(...stroke) {
    this.#strokes.push(stroke);
  }

  addSprite(file, ...values) {
    if (this.#pages.has(file)) this.add("sprite", file, ...values);
  }

  send() {
    if (!this.#strokes.length) return;
    this.#order(["paint", this.#strokes.splice(0), this.#pages.arrivals.splice(0)]);
  }

  #order(order, transfer = []) {
    ++this.#unfinished;
    this.#post(order, transfer);
  }

  #hear(report) {
    if (report === "done") --this.#unfinished;
    if (report === "wiped") this.isStale = true;
    if (report === "failed") this.#onFailure(new Error("painting failed"));
  }
}
