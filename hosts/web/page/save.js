// The save and the log-in. The save is two texts: the whole, and the changes since the whole was
// written, so that a commit need not write what has not changed. They are kept twice:
// - in IndexedDB, whose transactions are on the disk once they complete (the browser is told to
//   make sure), so that a commit outlives a browser that is killed;
// - and in local storage, which takes a write at once, even while the page is being closed, so that
//   a reload finds a commit that IndexedDB has not finished. Chromium puts it on the disk seconds
//   later, so on its own it would lose those seconds to a browser that is killed.
// Each commit has a serial number in both, and a start reads the newer. A browser without
// IndexedDB keeps the save in local storage alone.
import { Disk } from "./disk.js";
import { Failure } from "./failure.js";

const SAVE = "happo.save";
const CHANGES = "happo.save.changes";
const SERIAL = "happo.save.serial";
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

// A commit is { whole, changes, serial }: texts, null for none, or left out where they stay as they were.
const local = {
  read: () => ({
    whole: attempt(() => localStorage.getItem(SAVE), null),
    changes: attempt(() => localStorage.getItem(CHANGES), null),
    serial: Number(attempt(() => localStorage.getItem(SERIAL), null)) || 0,
  }),
  // The texts before the serial, so that a write cut short reads as the commit before it.
  write({ whole, changes, serial }) {
    for (const [key, text] of [[SAVE, whole], [CHANGES, changes]]) {
      if (text === null) localStorage.removeItem(key);
      else if (text !== undefined) localStorage.setItem(key, text);
    }
    localStorage.setItem(SERIAL, serial);
  },
};

export class Save {
  #disk = null; // IndexedDB, where the browser has it
  #known = null; // the whole that this tab last read or wrote
  #knownChanges = null; // and the changes since
  #serial = 0; // of the last commit
  #inLocal = null; // what this tab last found or left in local storage
  #unreadable = null; // a text that is still to be set aside

  // Refuses a second tab, and reads the save.
  static async claim() {
    const disk = Disk.open().catch(() => null); // while the lock is sought, since opening takes a while
    if (!(await (navigator.locks ? takeLock() : nobodyAnswers()))) throw new Failure("elsewhere");
    const save = new Save();
    await save.#open(await disk);
    return save;
  }

  // Asks the browser not to clear the save when it is short of room.
  static askToKeep() {
    navigator.storage?.persist?.().catch(() => {});
  }

  // A save that local storage alone holds, as one from before there was a copy in IndexedDB, is
  // copied over whole before the game starts.
  async #open(disk) {
    const inLocal = local.read();
    this.#disk = disk;
    const onDisk = (await this.#disk?.read().catch(() => null)) ?? { serial: -1 };
    const newer = inLocal.serial > onDisk.serial ? inLocal : onDisk;
    ({ whole: this.#known, changes: this.#knownChanges, serial: this.#serial } = newer);
    if (newer === onDisk) attempt(() => local.write(onDisk));
    else if (this.#disk) {
      this.#disk.write(inLocal);
      await this.#disk.settled();
    }
    this.#inLocal = local.read();
  }

  // The whole and the changes since, as texts, each empty if there is none. The game reads them,
  // since a number read here would lose whether it was an int or a float.
  read() {
    return [this.#known ?? "", this.#knownChanges ?? ""];
  }

  // Takes effect with the next write, which fails rather than overwrite the only copy.
  setAside() {
    this.#unreadable = this.#known;
  }

  // The changes hold all since the whole was written, so a whole written after them may be cut
  // short anywhere: what is read is the same. With IndexedDB, the write is under way when this
  // returns, and a later one waits for it; one that failed makes the next say so, and is tried again
  // with it.
  write(text, whole) {
    // A tab that was asleep cannot answer a new one, so it gives way here instead.
    const current = attempt(() => localStorage.getItem(SAVE), null);
    const changes = attempt(() => localStorage.getItem(CHANGES), null);
    if ((current !== null && current !== this.#inLocal.whole) || changes !== this.#inLocal.changes) {
      throw new Failure("elsewhere");
    }
    const commit = { ...(whole ? { whole: text, changes: null } : { changes: text }), serial: ++this.#serial };
    const setAside = () => localStorage.setItem(`${SAVE}.unreadable-${Date.now()}`, this.#unreadable);
    if (this.#unreadable && !attempt(() => setAside() ?? true, false)) return false;
    this.#unreadable = null;
    const inLocal = attempt(() => local.write(commit) ?? true, false);
    this.#inLocal = inLocal ? { whole: commit.whole ?? current, changes: commit.changes } : local.read();
    return this.#disk ? this.#disk.write(commit) : inLocal;
  }

  readLogin() {
    return attempt(() => localStorage.getItem(LOGIN), null) ?? "";
  }

  writeLogin(text) {
    attempt(() => localStorage.setItem(LOGIN, text));
  }
}
