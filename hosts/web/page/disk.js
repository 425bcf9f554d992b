// The save in IndexedDB: a record for each text and one for the serial of the last commit. A commit
// is one transaction that the browser has put on the disk by the time it completes. One is under way
// at a time: those that come meanwhile wait, and go together in the next, as each holds all that
// changed since the one before.
const NAME = "happo";
const STORE = "save";
const KEYS = { whole: "happo.save", changes: "happo.save.changes", serial: "happo.save.serial" };
const RETRY_MILLISECONDS = 1000;

// A later commit over an earlier one. `whole` and `changes` are texts, null for none, or left out
// where the commit keeps them as they were.
function after(earlier, later) {
  return earlier ? { ...earlier, ...later } : later;
}

function completion(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = resolve;
    transaction.onabort = () => reject(transaction.error);
  });
}

export class Disk {
  #db;
  #waiting = null; // the commits that wait, as one
  #underWay = null; // the transactions, until the last has ended
  #attempt = null; // the transaction under way
  #failed = false; // the last transaction, until one succeeds

  constructor(db) {
    this.#db = db;
  }

  static open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(NAME, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(STORE);
      request.onsuccess = () => resolve(new Disk(request.result));
      request.onerror = () => reject(request.error);
    });
  }

  // Gives { whole, changes, serial }, with a serial of -1 if nothing was ever written.
  async read() {
    const transaction = this.#db.transaction(STORE, "readonly");
    const store = transaction.objectStore(STORE);
    const found = {};
    for (const [part, key] of Object.entries(KEYS)) {
      store.get(key).onsuccess = ({ target }) => (found[part] = target.result ?? null);
    }
    await completion(transaction);
    return { ...found, serial: found.serial ?? -1 };
  }

  // Says whether the transactions so far have succeeded. This commit goes once the one under way
  // is done.
  write(commit) {
    this.#waiting = after(this.#waiting, commit);
    if (!this.#underWay) this.#underWay = this.#next();
    return !this.#failed;
  }

  // Once what was written is on the disk, or a transaction has failed.
  async settled() {
    await Promise.resolve(); // for the first transaction to begin
    while (this.#underWay && !this.#failed) await this.#attempt.catch(() => {});
  }

  // The commits of one frame join, since the game writes them all before this runs.
  async #next() {
    await Promise.resolve();
    while (this.#waiting) {
      const commit = this.#waiting;
      this.#waiting = null;
      try {
        await (this.#attempt = this.#put(commit));
        this.#failed = false;
      } catch {
        this.#failed = true;
        this.#waiting = after(commit, this.#waiting);
        await new Promise((resolve) => setTimeout(resolve, RETRY_MILLISECONDS));
      }
    }
    this.#underWay = null;
  }

  #put(commit) {
    const transaction = this.#db.transaction(STORE, "readwrite", { durability: "strict" });
    const store = transaction.objectStore(STORE);
    for (const [part, key] of Object.entries(KEYS)) {
      if (commit[part] === null) store.delete(key);
      else if (commit[part] !== undefined) store.put(commit[part], key);
    }
    transaction.commit?.();
    return completion(transaction);
  }
}
