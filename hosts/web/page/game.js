// The compiled game. ../exports.cpp is the other side of this file.
import { Failure } from "./failure.js";
import { importsFor } from "./imports.js";

// Carries texts in and out of the game's memory.
class Texts {
  memory;
  #queue = [];
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  at(address) {
    const [bytes, size] = new Uint32Array(this.memory.buffer, address, 2);
    return this.#decoder.decode(new Uint8Array(this.memory.buffer, bytes, size));
  }

  queue(text) {
    this.#queue.push(typeof text === "string" ? this.#encoder.encode(text) : text);
  }

  nextSize() {
    return this.#queue[0].length;
  }

  take(destination) {
    new Uint8Array(this.memory.buffer, destination).set(this.#queue.shift());
  }
}

export class Game {
  texts = new Texts();
  report; // the game's last answer to a script
  #exports;
  #phone;
  #onFailure;

  // After a failure the game is in no state to go on or to be saved, so it takes no more calls.
  constructor(onFailure) {
    this.#onFailure = onFailure;
  }

  static compile(wasm) {
    return WebAssembly.compile(wasm).catch((error) => {
      throw new Failure("browser", error);
    });
  }

  async start(module, files, devices, seed) {
    const { exports } = await WebAssembly.instantiate(module, importsFor(this, devices));
    this.texts.memory = exports.memory;
    exports._initialize();
    this.texts.queue(files["sprites.txt"]);
    this.texts.queue(files["advances.json"]);
    this.#phone = exports.Start(seed);
    this.#exports = exports;
  }

  get isRunning() {
    return Boolean(this.#exports);
  }

  call(name, ...values) {
    try {
      this.#exports?.[name](this.#phone, ...values);
    } catch (error) {
      this.#exports = null;
      this.#onFailure(error);
    }
  }

  editText(text) {
    this.texts.queue(text);
    this.call("EditText");
  }

  dump() {
    this.call("Dump");
    return this.report;
  }

  locate(path) {
    this.texts.queue(path);
    this.call("Locate");
    return this.report;
  }
}
