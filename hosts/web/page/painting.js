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
  isWhole = true; // every picture of this frame's strokes has arrived
  #screenIsWhole = false; // every picture of what the screen shows once the orders sent are done
  #pages;
  #onFailure;
  #post;
  #unfinished = 0;
  #strokes = [];
  #whenDone = []; // for each order under way, what to call when it is done, or null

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
    else this.isWhole = false;
  }

  // Whether the screen will show every picture once this frame's strokes are sent: strokes that
  // paint `everything` stand alone, others add to what the screen shows, and none leave it as it is.
  willBeWhole(everything) {
    if (!this.#strokes.length) return this.#screenIsWhole;
    return this.isWhole && (everything || this.#screenIsWhole);
  }

  // `onPainted` is called once the strokes are on the screen, and at once if there are none.
  send(onPainted, everything) {
    this.#screenIsWhole = this.willBeWhole(everything);
    this.isWhole = true;
    if (!this.#strokes.length) {
      onPainted?.();
      return;
    }
    this.#order(["paint", this.#strokes.splice(0), this.#pages.arrivals.splice(0)], [], onPainted);
  }

  #order(order, transfer = [], onDone = null) {
    ++this.#unfinished;
    this.#whenDone.push(onDone);
    this.#post(order, transfer);
  }

  #hear(report) {
    if (report === "done") {
      --this.#unfinished;
      this.#whenDone.shift()?.();
    }
    if (report === "wiped") this.isStale = true;
    if (report === "failed") this.#onFailure(new Error("painting failed"));
  }
}
