// The save and the log-in, in local storage: it writes a key whole, and at once, even while the
// page is being closed. The save is two keys: the whole, and the changes since the whole was written,
// so that a commit need not write what has not changed.
import { Failure } from "./failure.js";

const SAVE = "happo.save";
const CHANGES = "happo.save.changes";
const LOGIN = "happo.login";
const HANDOVER_MILLISECONDS = 1500; // a reloaded page may hold its lock a moment longer
const ECHO_MILLISECONDS = 300;

// Storage that is refused or full throws at any use.
function attempt(action, fallback) {
  try {
    return action();
  } catch {
    return fallback;
  }
}

function takeLock() {
  const patience = new AbortController();
  setTimeout(() => patience.abort(), HANDOVER_MILLISECONDS);
  return new Promise((resolve) => {
    const holdForever = () => new Promise(() => resolve(true));
    navigator.locks
      .request(SAVE, { signal: patience.signal }, holdForever)
      .catch((error) => resolve(error.name !== "AbortError"));
  });
}

// Plain HTTP has no locks, so a new tab calls out, and the tab that is playing answers.
async function nobodyAnswers() {
  if (!window.BroadcastChannel) return true;
  const channel = new BroadcastChannel(SAVE);
  channel.postMessage("anyone?");
  const alone = await new Promise((resolve) => {
    channel.onmessage = ({ data }) => data === "here" && resolve(false);
    setTimeout(resolve, ECHO_MILLISECONDS, true);
  });
  if (alone) channel.onmessage = () => channel.postMessage("here");
  return alone;
}

export class Save {
  #known = null; // the whole that this tab last read or wrote
  #knownChanges = null; // and the changes since
  #unreadable = null; // a text that is still to be set aside

  // Refuses a second tab.
  static async claim() {
    if (!(await (navigator.locks ? takeLock() : nobodyAnswers()))) throw new Failure("elsewhere");
    return new Save();
  }

  // Asks the browser not to clear the save when it is short of room.
  static askToKeep() {
    navigator.storage?.persist?.().catch(() => {});
  }

  // The whole and the changes since, as texts, each empty if there is none. The game reads them,
  // since a number read here would lose whether it was an int or a float.
  read() {
    this.#known = attempt(() => localStorage.getItem(SAVE), null);
    this.#knownChanges = attempt(() => localStorage.getItem(CHANGES), null);
    return [this.#known ?? "", this.#knownChanges ?? ""];
  }

  // Takes effect with the next write, which fails rather than overwrite the only copy.
  setAside() {
    this.#unreadable = this.#known;
  }

  // The changes hold all since the whole was written, so a whole written after them may be cut
  // short anywhere: what is read is the same.
  write(text, whole) {
    // A tab that was asleep cannot answer a new one, so it gives way here instead.
    const current = attempt(() => localStorage.getItem(SAVE), null);
    const changes = attempt(() => localStorage.getItem(CHANGES), null);
    if ((current !== null && current !== this.#known) || changes !== this.#knownChanges) {
      throw new Failure("elsewhere");
    }
    return attempt(() => {
      if (this.#unreadable) localStorage.setItem(`${SAVE}.unreadable-${Date.now()}`, this.#unreadable);
      this.#unreadable = null;
      if (whole) {
        localStorage.setItem(SAVE, text);
        this.#known = text;
        localStorage.removeItem(CHANGES);
        this.#knownChanges = null;
      } else {
        localStorage.setItem(CHANGES, text);
        this.#knownChanges = text;
      }
      return true;
    }, false);
  }

  readLogin() {
    return attempt(() => localStorage.getItem(LOGIN), null) ?? "";
  }

  writeLogin(text) {
    attempt(() => localStorage.setItem(LOGIN, text));
  }
}
