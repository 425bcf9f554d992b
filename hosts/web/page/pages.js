// The atlas pages, each fetched when it is first wanted.

const PARALLEL_FETCHES = 4;
const RETRY_MILLISECONDS = 5000;

export class Pages {
  arrivals = []; // [file, blob] of each page that the studio has yet to be given
  #folder;
  #files; // every page, and of them `title`, what the title shows
  #onArrival;
  #pages = new Map();

  // `onArrival` is called when a page arrives that `has` had to deny.
  constructor({ folder, files }, onArrival) {
    this.#folder = folder;
    this.#files = files;
    this.#onArrival = onArrival;
  }

  has(file) {
    const page = this.#request(file);
    page.missed = !page.arrived;
    return page.arrived;
  }

  // Asks for pages before they are wanted, such as what the title shows while the code comes in.
  ask(files) {
    files.forEach((file) => this.#request(file));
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
    const announce = () => page.missed && this.#onArrival();
    const blob = await fetch(`${this.#folder}/${file}`)
      .then((response) => response.ok && response.blob())
      .catch(() => null);
    if (blob) {
      this.arrivals.push([file, blob]);
      page.arrived = true;
      announce();
    } else {
      setTimeout(() => this.#pages.delete(file) && announce(), RETRY_MILLISECONDS);
    }
  }
}
