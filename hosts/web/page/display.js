// Keeps the canvas at the device's own pixels, and runs a frame for each of the screen's.
// A hidden page gets no frames.
export class Display {
  #canvas;
  #game;
  #painting;
  #resized = true;

  constructor(canvas, game, painting) {
    this.#canvas = canvas;
    this.#game = game;
    this.#painting = painting;
    const onResize = () => (this.#resized = true);
    addEventListener("resize", onResize);
    new ResizeObserver(onResize).observe(document.getElementById("unsafe"), { box: "border-box" });
  }

  // While `keyboard` is open the layout stays put, although the keyboard may shrink the page.
  run(keyboard) {
    let last = null;
    document.addEventListener("visibilitychange", () => {
      last = null;
      this.#painting.isStale = true;
    });
    const onFrame = (now) => {
      if (this.#resized && !keyboard.isOpen) this.#resize();
      this.#game.call("Frame", (now - (last ?? now)) / 1000);
      last = now;
      if (!this.#painting.isBusy) this.#paint();
      if (this.#game.isRunning) requestAnimationFrame(onFrame);
    };
    requestAnimationFrame(onFrame);
  }

  #paint() {
    this.#game.call("Paint", this.#painting.isStale);
    this.#painting.isStale = false;
    this.#painting.send();
  }

  #resize() {
    const { width, height } = document.documentElement.getBoundingClientRect();
    const toPixels = (length) => Math.round(parseFloat(length) * devicePixelRatio);
    Object.assign(this.#canvas.style, { width: `${width}px`, height: `${height}px` });
    const size = [width, height].map(toPixels);
    this.#painting.add("resize", ...size);
    const unsafe = getComputedStyle(document.getElementById("unsafe"));
    const insets = ["Top", "Right", "Bottom", "Left"].map((side) => toPixels(unsafe[`padding${side}`]));
    this.#game.call("Resize", ...size, ...insets);
    this.#resized = false;
    this.#painting.isStale = true;
  }
}
