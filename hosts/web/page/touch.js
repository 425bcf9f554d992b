// Passes one finger (or a mouse) to the game, and keeps the browser's own gestures out of it.

const PIXELS_PER_WHEEL_UNIT = [1, 20, 400]; // by deltaMode: pixels, lines, pages

export function connectTouch(canvas, game) {
  let finger = null;

  const placeOf = (event) => {
    const { left, top } = canvas.getBoundingClientRect();
    return [(event.clientX - left) * devicePixelRatio, (event.clientY - top) * devicePixelRatio];
  };
  const onFinger = (type, listener) =>
    canvas.addEventListener(type, (event) => event.pointerId === finger && listener(event));

  canvas.addEventListener("pointerdown", (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    finger = event.pointerId;
    canvas.setPointerCapture(finger);
    game.call("Press", ...placeOf(event));
  });
  onFinger("pointermove", (event) => game.call("Drag", ...placeOf(event)));
  onFinger("pointerup", (event) => {
    finger = null;
    game.call("Release", ...placeOf(event));
    // A phone opens its keyboard or another page only from within a touch, so the tap is taken now.
    game.call("Frame", 0);
  });
  onFinger("pointercancel", () => {
    finger = null;
    game.call("CancelTouch");
  });
  canvas.addEventListener("wheel", (event) => {
    const pixels = event.deltaY * PIXELS_PER_WHEEL_UNIT[event.deltaMode] * devicePixelRatio;
    game.call("Scroll", ...placeOf(event), pixels);
  });

  // No zooming, scrolling, long-press menu, or late click that would take the keyboard away again.
  for (const type of ["touchstart", "touchend", "mousedown", "wheel", "contextmenu", "gesturestart"]) {
    canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault(), { passive: false });
  }
}
