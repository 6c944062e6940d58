// The learner's store is one SQLite file (and its -wal) in a folder of the module's file
// system; this keeps that folder in IndexedDB, in blocks, so that an answer costs the
// blocks it changed and not the whole file, and every write of a folder is one
// transaction: a reload finds the files as they were after the last write, never half of
// one. Nothing is written before the program has put a file there, which it does only
// once the learner has ticked "Fortschrëtt späicheren".

const DATABASE = 'quirbel2-progress';
const FILES = 'files'; // name -> size in bytes
const BLOCKS = 'blocks'; // [name, index] -> bytes
const BLOCK_SIZE = 32768;

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new DOMException('aborted', 'AbortError'));
  });
}

function openDatabase() {
  const request = indexedDB.open(DATABASE, 1);
  request.onupgradeneeded = () => {
    request.result.createObjectStore(FILES);
    request.result.createObjectStore(BLOCKS);
  };
  return done(request);
}

// Whether the database was ever made, without making it; true where the browser cannot say.
export async function databaseExists() {
  if (!indexedDB.databases) return true;
  return (await indexedDB.databases()).some((database) => database.name === DATABASE);
}

function sameBlock(a, b, index) {
  const start = index * BLOCK_SIZE;
  const end = Math.min(start + BLOCK_SIZE, a.length);
  if (end > b.length || Math.min(start + BLOCK_SIZE, b.length) !== end) return false;
  for (let i = start; i < end; ++i) if (a[i] !== b[i]) return false;
  return true;
}

function blockCount(bytes) {
  return Math.ceil(bytes.length / BLOCK_SIZE);
}

function differs(bytes, old) {
  if (!old || old.length !== bytes.length) return true;
  for (let index = 0; index < blockCount(bytes); ++index) if (!sameBlock(bytes, old, index)) return true;
  return false;
}

// The kept folder's files as the browser holds them, name -> bytes; none when it holds
// none. Throws when the browser refuses its storage. Needs no module: the start reads
// them while the module is still compiling. exists: databaseExists(), asked before.
export async function readKeptFiles(exists = databaseExists()) {
  const contents = new Map();
  if (!(await exists)) return contents;
  const database = await openDatabase();
  const transaction = database.transaction([FILES, BLOCKS], 'readonly');
  const files = transaction.objectStore(FILES);
  const blocks = transaction.objectStore(BLOCKS);
  const [names, sizes, keys, values] = await Promise.all(
    [done(files.getAllKeys()), done(files.getAll()), done(blocks.getAllKeys()), done(blocks.getAll())]);
  names.forEach((name, i) => contents.set(name, new Uint8Array(sizes[i])));
  keys.forEach(([name, index], i) => contents.get(name)?.set(values[i], index * BLOCK_SIZE));
  database.close();
  return contents;
}

export class ProgressFiles {
  // FS: the module's file system; folder: where the program keeps its store.
  constructor(FS, folder) {
    this.FS = FS;
    this.folder = folder;
    this.saved = new Map(); // name -> bytes as last written to IndexedDB
    this.database = null;
  }

  path(name) { return `${this.folder}/${name}`; }

  // Puts the files the browser holds (readKeptFiles) into the folder.
  install(contents) {
    if (!this.FS.analyzePath(this.folder).exists) this.FS.mkdir(this.folder);
    for (const [name, bytes] of contents) {
      this.FS.writeFile(this.path(name), bytes);
      this.saved.set(name, bytes);
    }
  }

  // The folder's files as the browser holds them; nothing when it holds none. Throws when
  // the browser refuses its storage.
  async load() {
    this.install(await readKeptFiles());
  }

  names() {
    return this.FS.readdir(this.folder).filter((name) => this.FS.isFile(this.FS.stat(this.path(name)).mode));
  }

  has(name) { return this.names().includes(name); }

  // Writes what changed in the folder since the last write, in one transaction; resolves
  // once the browser has it. Throws when the browser refuses (a full quota, a private
  // window without storage).
  async save() {
    const current = new Map(this.names().map((name) => [name, this.FS.readFile(this.path(name))]));
    const changed = [...current].filter(([name, bytes]) => differs(bytes, this.saved.get(name)));
    const gone = [...this.saved.keys()].filter((name) => !current.has(name));
    if (changed.length === 0 && gone.length === 0) return;
    this.database ??= await openDatabase();
    const transaction = this.database.transaction([FILES, BLOCKS], 'readwrite');
    const files = transaction.objectStore(FILES);
    const blocks = transaction.objectStore(BLOCKS);
    for (const [name, bytes] of changed) {
      const old = this.saved.get(name) ?? new Uint8Array(0);
      for (let index = 0; index < blockCount(bytes); ++index) {
        if (!sameBlock(bytes, old, index))
          blocks.put(bytes.slice(index * BLOCK_SIZE, (index + 1) * BLOCK_SIZE), [name, index]);
      }
      if (blockCount(old) > blockCount(bytes))
        blocks.delete(IDBKeyRange.bound([name, blockCount(bytes)], [name, Infinity]));
      files.put(bytes.length, name);
    }
    for (const name of gone) {
      blocks.delete(IDBKeyRange.bound([name, 0], [name, Infinity]));
      files.delete(name);
    }
    await finished(transaction);
    for (const [name, bytes] of changed) this.saved.set(name, bytes);
    for (const name of gone) this.saved.delete(name);
  }
}
