// Paints the frames that it is sent, one after another. Where the browser allows, this runs in a
// worker, so that a slow painting holds up neither the game nor a touch.
import { Easel } from "./easel.js";

const MOST_DECODED_PAGES = 160;

export class Studio {
  #report;
  #easel;
  #pages = new Map(); // as they were downloaded
  #decoded = new Map(); // the least recently used first
  #work = Promise.resolve();

  // `report` is told "done" or "failed" for each order, and "wiped" if the canvas loses its picture.
  constructor(report) {
    this.#report = report;
  }

  take([order, ...values]) {
    this.#work = this.#work
      .then(() => this[order](...values))
      .then(() => this.#report("done"))
      .catch((error) => {
        console.error(error);
        this.#report("failed");
      });
  }

  async useFont(bytes) {
    (self.document ?? self).fonts.add(await new FontFace("Happo", bytes, { weight: "bold" }).load());
  }

  useCanvas(canvas) {
    this.#easel = new Easel(canvas, this.#decoded);
    canvas.addEventListener("contextrestored", () => this.#report("wiped"));
  }

  // A stroke is the name of one of the easel's methods, and its arguments.
  async paint(strokes, newPages) {
    for (const [file, blob] of newPages) this.#pages.set(file, blob);
    const wanted = new Set(strokes.filter(([name]) => name === "sprite").map(([, file]) => file));
    await Promise.all([...wanted].map((file) => this.#decode(file)));
    for (const [name, ...values] of strokes) this.#easel[name](...values);

    for (const [file, image] of [...this.#decoded].slice(0, -MOST_DECODED_PAGES)) {
      this.#decoded.delete(file);
      image?.close();
    }
  }

  async #decode(file) {
    const image = this.#decoded.get(file) ?? (await createImageBitmap(this.#pages.get(file)).catch(() => null));
    this.#decoded.delete(file);
    this.#decoded.set(file, image);
  }
}
