// Keeps the canvas at the device's own pixels, and runs a frame for each of the screen's.
// A hidden page gets no frames, and nor does a phone held sideways: the game is laid out for one
// held upright, and is covered with a notice to turn it until it is.
// A phone on its side, rather than a wide window: a finger, and too little height for the game's text.
// A page that a browser shrinks for its keyboard may match too, but the keyboard closes as a phone turns.
const SIDEWAYS = "(orientation: landscape) and (max-height: 600px) and (pointer: coarse)";

export class Display {
  #canvas;
  #game;
  #painting;
  #resized = true;
  #awaited;

  constructor(canvas, game, painting) {
    this.#canvas = canvas;
    this.#game = game;
    this.#painting = painting;
    const onResize = () => (this.#resized = true);
    addEventListener("resize", onResize);
    new ResizeObserver(onResize).observe(document.getElementById("unsafe"), { box: "border-box" });
  }

  // While `keyboard` is open the layout stays put, although the keyboard may shrink the page.
  // `isAwaited` is asked of each frame that leaves every picture on the screen until it says yes,
  // and `onShown` called once that frame is on the screen. `onTurned` is told whether the phone
  // is on its side, each time that changes.
  run(keyboard, { isAwaited, onShown, onTurned }) {
    this.#awaited = { isAwaited, onShown };
    let last = null;
    document.addEventListener("visibilitychange", () => {
      last = null;
      this.#painting.isStale = true;
    });
    const sideways = matchMedia(SIDEWAYS);
    const upright = document.getElementById("upright");
    const onFrame = (now) => {
      const turned = sideways.matches && !keyboard.isOpen;
      if (upright.hidden === turned) {
        upright.hidden = !turned;
        onTurned(turned);
      }
      if (turned) {
        last = null;
        requestAnimationFrame(onFrame);
        return;
      }
      if (this.#resized && !keyboard.isOpen) this.#resize();
      this.#game.call("Frame", (now - (last ?? now)) / 1000);
      last = now;
      if (!this.#painting.isBusy) this.#paint();
      if (this.#game.isRunning) requestAnimationFrame(onFrame);
    };
    requestAnimationFrame(onFrame);
  }

  // A frame in which nothing changed paints nothing, and leaves on the screen what it shows.
  #paint() {
    const everything = this.#painting.isStale;
    this.#game.call("Paint", everything);
    this.#painting.isStale = false;
    const awaited = this.#painting.willBeWhole(everything) && this.#awaited?.isAwaited() && this.#awaited;
    if (awaited) this.#awaited = null;
    this.#painting.send(awaited?.onShown, everything);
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
