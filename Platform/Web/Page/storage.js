// The data folder. Each file is one IndexedDB record, changed in its own transaction with strict durability.
//
// Several tabs may run the game. Every write leaves a fresh stamp on its record, and a tab changes a record only
// if it wrote it last or has claimed that very stamp, so a tab left open never overwrites newer play.

// In the order of `engine::Storage::Outcome`.
const DONE = 0;
const FAILED = 1;
const CONFLICT = 2;

const STORE = "files";

const result = (request) =>
  new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });

export class Storage {
  /** Told of each change's ticket and outcome. */
  onOutcome = () => {};

  #tab = crypto.getRandomValues(new Uint32Array(2)).join("-");
  #writes = 0;
  #connection;
  #records = new Map();
  #claims = new Map();
  #otherTabs = new BroadcastChannel("quorvane");
  #askedToPersist = false;

  /** Without a database the game still plays, and every save reports its failure. */
  static async open() {
    const storage = new Storage();
    const refresh = () => storage.#readAll().catch((error) => console.warn("Saves can't be read:", error));
    storage.#otherTabs.onmessage = refresh;
    // A frozen tab hears no messages.
    document.addEventListener("visibilitychange", () => document.hidden || refresh());
    await refresh();
    return storage;
  }

  read(path) {
    return this.#records.get(path)?.bytes;
  }

  claim(path) {
    this.#claims.set(path, this.#records.get(path)?.stamp);
  }

  /** Writes the file, or removes it if there are no bytes. */
  async change(ticket, path, bytes) {
    const record = bytes && { path, bytes, tab: this.#tab, stamp: `${this.#tab}/${++this.#writes}` };
    const outcome = await this.#replace(path, record, this.#claims.get(path)).catch((error) => {
      console.warn("A save could not be changed:", error);
      this.#connection = undefined;
      return FAILED;
    });
    if (outcome === DONE) {
      this.#records.set(path, record);
      this.#otherTabs.postMessage(path);
      this.#askToPersist();
    }
    this.onOutcome(ticket, outcome);
  }

  async #replace(path, record, claimedStamp) {
    const transaction = (await this.#database()).transaction(STORE, "readwrite", { durability: "strict" });
    const store = transaction.objectStore(STORE);
    return new Promise((resolve, reject) => {
      let outcome = DONE;
      transaction.oncomplete = () => resolve(outcome);
      transaction.onabort = () => reject(transaction.error);
      store.get(path).onsuccess = ({ target: { result: old } }) => {
        try {
          if (old && old.tab !== this.#tab && old.stamp !== claimedStamp) outcome = CONFLICT;
          else if (record) store.put(record);
          else store.delete(path);
        } catch (error) {
          reject(error);
          transaction.abort();
        }
      };
    });
  }

  async #readAll() {
    const records = await result((await this.#database()).transaction(STORE).objectStore(STORE).getAll());
    this.#records = new Map(records.map((record) => [record.path, record]));
  }

  // Opened again whenever the browser has closed it or an attempt has failed.
  #database() {
    const forget = () => (this.#connection = undefined);
    this.#connection ??= (async () => {
      const request = indexedDB.open("quorvane");
      request.onupgradeneeded = () => request.result.createObjectStore(STORE, { keyPath: "path" });
      return Object.assign(await result(request), { onclose: forget });
    })();
    this.#connection.catch(forget);
    return this.#connection;
  }

  // Asked once there is something to keep, since some browsers put the question to the player.
  #askToPersist() {
    if (!this.#askedToPersist) navigator.storage?.persist?.().catch(() => {});
    this.#askedToPersist = true;
  }
}
