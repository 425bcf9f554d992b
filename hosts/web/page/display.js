// Keeps the canvas at the device's own pixels, and runs a frame for each of the screen's.
// A hidden page gets no frames.
export class Display {
  #canvas;
  #game;
  #stale = true;
  #resized = true;

  constructor(canvas, game) {
    this.#canvas = canvas;
    this.#game = game;
    const onResize = () => (this.#resized = true);
    addEventListener("resize", onResize);
    new ResizeObserver(onResize).observe(document.getElementById("unsafe"), { box: "border-box" });
    canvas.addEventListener("contextrestored", () => this.repaint());
  }

  // Has the next frame paint everything, changed or not.
  repaint() {
    this.#stale = true;
  }

  // While `keyboard` is open the layout stays put, although the keyboard may shrink the page.
  run(keyboard) {
    let last = null;
    document.addEventListener("visibilitychange", () => {
      last = null;
      this.repaint();
    });
    const onFrame = (now) => {
      if (this.#resized && !keyboard.isOpen) this.#resize();
      this.#game.call("Frame", (now - (last ?? now)) / 1000);
      last = now;
      const everything = this.#stale;
      this.#stale = false;
      this.#game.call("Paint", everything);
      if (this.#game.isRunning) requestAnimationFrame(onFrame);
    };
    onFrame(null);
  }

  #resize() {
    const canvas = this.#canvas;
    const { width, height } = document.documentElement.getBoundingClientRect();
    const toPixels = (length) => Math.round(parseFloat(length) * devicePixelRatio);
    Object.assign(canvas.style, { width: `${width}px`, height: `${height}px` });
    Object.assign(canvas, { width: toPixels(width), height: toPixels(height) });
    const unsafe = getComputedStyle(document.getElementById("unsafe"));
    const insets = ["Top", "Right", "Bottom", "Left"].map((side) => toPixels(unsafe[`padding${side}`]));
    this.#game.call("Resize", canvas.width, canvas.height, ...insets);
    this.#resized = false;
    this.repaint();
  }
}
