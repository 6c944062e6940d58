// Starts, from the page's head, before anything else of it: the compile of the module,
// the download of the lexicon and of the module's loader, and the questions to the
// browser before the learner's kept progress is read (the lock, whether anything was
// ever kept); the page's own scripts then find them under way or done. A plain script,
// put into the page itself when the site is built, so that all of it starts while the
// page is still being read.

// Compiled while it streams in; where the server does not call it application/wasm, from
// its bytes.
const compiled = WebAssembly.compileStreaming(fetch('quirbel2.wasm'))
  .catch(() => fetch('quirbel2.wasm').then((response) => response.arrayBuffer()).then(WebAssembly.compile));

// verbes.txt must be there; a missing side file means no second forms and no English.
const LEXICON_FILES = ['verbes.txt', 'verbes-extra.tsv'];
// The second list of "Méi Verben", which the start does not wait for.
const SECOND_LIST_FILES = ['verbes-mei.txt', 'verbes-mei-extra.tsv'];

function download(names) {
  return Promise.all(names.map(async (name) => {
    try {
      const response = await fetch(`data/${name}`);
      return response.ok ? { name, bytes: new Uint8Array(await response.arrayBuffer()) } : null;
    } catch {
      return null;
    }
  }));
}

// One open page keeps the learner's progress at a time: the first holds this lock for
// as long as it is open; another is told, and keeps nothing, so that no answer of one
// is lost under the other's file. A page being left (a reload, a link followed) lets go
// of it a moment after the next one asks; an open one does not.
const PROGRESS_LOCK = 'quirbel2-progress';
const LOCK_WAIT_MILLISECONDS = 1000;

// Whether this page holds the lock (or the browser has no locks, so there is nothing
// to share it with that could be known), and whether it had to wait for another page.
function takeProgressLock() {
  if (!navigator.locks) return Promise.resolve({ held: true, waited: false });
  // Held until the page is closed.
  const hold = (resolve, answer) => (lock) => {
    if (!lock) return undefined;
    resolve(answer);
    return new Promise(() => {});
  };
  return new Promise((resolve) => {
    navigator.locks.request(PROGRESS_LOCK, { ifAvailable: true }, hold(resolve, { held: true, waited: false }))
      .then(() => navigator.locks.request(PROGRESS_LOCK, { signal: AbortSignal.timeout(LOCK_WAIT_MILLISECONDS) },
        hold(resolve, { held: true, waited: true })))
      .catch(() => resolve({ held: false }));
  });
}

// quirbel2.js, the module's loader, which defines createQuirbel.
function loadLoader() {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'quirbel2.js';
    script.onload = resolve;
    script.onerror = reject;
    document.head.append(script);
  });
}

// The loader runs once the module is compiled, which it would only hold up meanwhile.
const module = compiled.then(loadLoader).then(() => createQuirbel({
  instantiateWasm(imports, receive) {
    compiled.then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)));
    return {};
  },
}));

globalThis.quirbel2Start = {
  module,
  lexicon: download(LEXICON_FILES),
  // After the start, as the desktop reads it after its first frame.
  secondList: module.then(() => download(SECOND_LIST_FILES)),
  // Whether this page may keep the progress (takeProgressLock), and whether anything was
  // ever kept (progress-files.js's database, without making it; true where the browser
  // cannot say): it reads nothing of the store, and no page was writing it unless this
  // one had to wait for the lock.
  lock: takeProgressLock(),
  anythingKept: (async () => !indexedDB.databases
    || (await indexedDB.databases()).some((database) => database.name === 'quirbel2-progress'))().catch(() => true),
};
