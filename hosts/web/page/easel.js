// Paints on the canvas. Places are in device pixels, and colours are 0xRRGGBBAA.

const MOST_TINTED_SPRITES = 128;

const css = (color) => `#${(color >>> 0).toString(16).padStart(8, "0")}`;
const alphaOf = (color) => color & 0xff;

function newCanvas(width, height) {
  if (!self.document) return new OffscreenCanvas(width, height);
  return Object.assign(document.createElement("canvas"), { width, height });
}

function traceRounded(context, x, y, width, height, radius) {
  const [right, bottom] = [x + width, y + height];
  context.beginPath();
  if (context.roundRect) return context.roundRect(x, y, width, height, radius);
  context.moveTo(x + radius, y);
  context.arcTo(right, y, right, bottom, radius);
  context.arcTo(right, bottom, x, bottom, radius);
  context.arcTo(x, bottom, x, y, radius);
  context.arcTo(x, y, right, y, radius);
  context.closePath();
}

export class Easel {
  #context;
  #pages;
  #tinted = new Map();
  #fontSize = 0;

  // `pages` has the decoded atlas pages, by file.
  constructor(canvas, pages) {
    this.#context = canvas.getContext("2d", { alpha: false });
    this.#pages = pages;
  }

  resize(width, height) {
    Object.assign(this.#context.canvas, { width, height });
  }

  clip(x, y, width, height) {
    const context = this.#context;
    context.restore();
    context.save();
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
    context.lineJoin = "round";
    context.textRendering = "geometricPrecision";
    this.#fontSize = 0;
  }

  box(x, y, width, height, radius, top, bottom, rim, rimWidth) {
    const context = this.#context;
    if (alphaOf(top) || alphaOf(bottom)) {
      context.fillStyle = top === bottom ? css(top) : this.#gradient(y, height, top, bottom);
      traceRounded(context, x, y, width, height, radius);
      context.fill();
    }
    if (rimWidth > 0 && alphaOf(rim)) {
      const inset = Math.min(rimWidth, width, height) / 2;
      context.strokeStyle = css(rim);
      context.lineWidth = 2 * inset;
      traceRounded(context, x + inset, y + inset, width - 2 * inset, height - 2 * inset, Math.max(radius - inset, 0));
      context.stroke();
    }
  }

  sprite(page, fromX, fromY, fromWidth, fromHeight, x, y, width, height, tint, mirrored, degrees) {
    const image = this.#pages.get(page);
    if (!image) return;
    let source = [image, fromX, fromY, fromWidth, fromHeight];
    if ((tint | 0xff) !== -1) source = [this.#tint(page, source, tint | 0xff)];

    const context = this.#context;
    context.globalAlpha = alphaOf(tint) / 0xff;
    context.imageSmoothingQuality = width < fromWidth / 2 ? "medium" : "low";
    context.translate(x + width / 2, y + height / 2);
    if (degrees) context.rotate((degrees * Math.PI) / 180);
    if (mirrored) context.scale(-1, 1);
    context.drawImage(...source, -width / 2, -height / 2, width, height);
    context.resetTransform();
    context.globalAlpha = 1;
  }

  letters(text, x, y, size, color, outline, outlineWidth) {
    const context = this.#context;
    if (size !== this.#fontSize) context.font = `bold ${(this.#fontSize = size)}px Happo, sans-serif`;
    if (outlineWidth > 0) {
      context.strokeStyle = css(outline);
      context.lineWidth = 2 * outlineWidth;
      context.strokeText(text, x, y);
    }
    context.fillStyle = css(color);
    context.fillText(text, x, y);
  }

  #gradient(y, height, top, bottom) {
    const gradient = this.#context.createLinearGradient(0, y, 0, y + height);
    gradient.addColorStop(0, css(top));
    gradient.addColorStop(1, css(bottom));
    return gradient;
  }

  // A sprite multiplied by an opaque colour, on a canvas of its own.
  #tint(page, source, color) {
    const [, x, y, width, height] = source;
    const key = `${page} ${x} ${y} ${color}`;
    if (!this.#tinted.has(key)) {
      if (this.#tinted.size === MOST_TINTED_SPRITES) this.#tinted.delete(this.#tinted.keys().next().value);
      const canvas = newCanvas(width, height);
      const context = canvas.getContext("2d");
      context.fillStyle = css(color);
      context.fillRect(0, 0, width, height);
      for (const operation of ["multiply", "destination-in"]) {
        context.globalCompositeOperation = operation;
        context.drawImage(...source, 0, 0, width, height);
      }
      this.#tinted.set(key, canvas);
    }
    return this.#tinted.get(key);
  }
}
