// Text entry: a real field laid over the game's own, for the phone's keyboard and input method.

// In the order of TextKind.
const KINDS = [
  { type: "text", inputMode: "text", autocomplete: "off" },
  { type: "text", inputMode: "email", autocomplete: "email" },
  { type: "password", inputMode: "text", autocomplete: "current-password" },
];
const COMPOSING_KEY = 229; // Safari's only sign that an Enter belongs to the input method

export class Keyboard {
  #field = document.querySelector("input");

  get isOpen() {
    return !this.#field.hidden;
  }

  connect(game) {
    const field = this.#field;
    field.addEventListener("input", () => game.editText(field.value));
    field.addEventListener("blur", () => this.isOpen && game.call("FinishText"));
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing && event.keyCode !== COMPOSING_KEY) field.blur();
    });
    addEventListener("orientationchange", () => field.blur());
  }

  open(text, kind, ...devicePixels) {
    const [left, top, width, height] = devicePixels.map((pixels) => `${pixels / devicePixelRatio}px`);
    Object.assign(this.#field.style, { left, top, width, height });
    Object.assign(this.#field, KINDS[kind], { value: text, hidden: false });
    this.#field.focus();
  }

  close() {
    Object.assign(this.#field, { hidden: true, value: "" });
    this.#field.blur();
    scrollTo(0, 0);
  }
}
