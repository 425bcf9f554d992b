// The atlas pages, each fetched when it is first wanted.

const PARALLEL_FETCHES = 4;
const RETRY_MILLISECONDS = 5000;

export class Pages {
  #folder;
  #files;
  #onArrival;
  #pages = new Map();

  // `onArrival` is called when a page arrives that `image` could not give.
  constructor({ folder, files }, onArrival) {
    this.#folder = folder;
    this.#files = files;
    this.#onArrival = onArrival;
  }

  image(file) {
    const page = this.#request(file);
    page.missed = !page.image;
    return page.image;
  }

  // Waits for the pages that have been asked for, whether they come or not.
  settled() {
    return Promise.all([...this.#pages.values()].map((page) => page.settled));
  }

  async prefetch() {
    const queue = [...this.#files];
    const work = async () => {
      while (queue.length) await this.#request(queue.pop()).settled;
    };
    await Promise.all(Array.from({ length: PARALLEL_FETCHES }, work));
  }

  #request(file) {
    if (!this.#pages.has(file)) {
      const page = {};
      page.settled = this.#load(file, page);
      this.#pages.set(file, page);
    }
    return this.#pages.get(file);
  }

  async #load(file, page) {
    const image = Object.assign(new Image(), { src: `${this.#folder}/${file}` });
    await new Promise((resolve) => (image.onload = image.onerror = resolve));
    const announce = () => page.missed && this.#onArrival();
    if (image.naturalWidth) {
      page.image = image;
      announce();
    } else {
      setTimeout(() => this.#pages.delete(file) && announce(), RETRY_MILLISECONDS);
    }
  }
}
