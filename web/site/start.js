// Starts, before anything else of the page: the compile of the module, the download of
// the lexicon and of the module's loader, and the reading of the learner's kept progress;
// the page's own scripts then find them under way or done.

import { databaseExists, readKeptFiles } from './progress-files.js';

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

// Compiled while it streams in; where the server does not call it application/wasm, from
// its bytes.
const compiled = WebAssembly.compileStreaming(fetch('quirbel2.wasm'))
  .catch(() => fetch('quirbel2.wasm').then((response) => response.arrayBuffer()).then(WebAssembly.compile));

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

const module = loadLoader().then(() => createQuirbel({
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
  // Whether this page keeps the progress, and what the browser holds of it: read only
  // once the lock is held, so that no page still writing it is read half-way.
  progress: (() => {
    // Whether anything was ever kept is asked meanwhile: it reads nothing of the store,
    // and no page was writing it unless this one had to wait for the lock.
    const lock = takeProgressLock();
    const exists = databaseExists().catch(() => true);
    return lock.then(async ({ held, waited }) => {
      if (!held) return { holdsLock: false };
      try {
        return { holdsLock: true, kept: await readKeptFiles(waited ? databaseExists() : exists) };
      } catch {
        return { holdsLock: true, refused: true };
      }
    });
  })(),
};
