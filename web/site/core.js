// The program's module, started by start.js, with the lexicon's files in its file system:
// the page asks everything of it and decides nothing itself.

import { databaseExists, readKeptFiles } from './progress-files.js';

export const LEXICON_FOLDER = '/lexicon';

function install(module, files) {
  for (const file of files) if (file) module.FS.writeFile(`${LEXICON_FOLDER}/${file.name}`, file.bytes);
}

export async function startCore() {
  const [module, files] = await Promise.all([globalThis.quirbel2Start.module, globalThis.quirbel2Start.lexicon]);
  module.FS.mkdir(LEXICON_FOLDER);
  install(module, files);
  return module;
}

// The second list's files beside the first, once they have come; a missing one is
// missing there too, which the trainer tells when the list is wanted.
export async function installSecondList(module) {
  install(module, await globalThis.quirbel2Start.secondList);
}

// Whether this page keeps the progress, and what the browser holds of it: read as soon as
// the lock is held, so that no page still writing it is read half-way.
const progress = globalThis.quirbel2Start.lock.then(async ({ held, waited }) => {
  if (!held) return { holdsLock: false };
  try {
    return { holdsLock: true, kept: await readKeptFiles(waited ? databaseExists() : globalThis.quirbel2Start.anythingKept) };
  } catch {
    return { holdsLock: true, refused: true };
  }
});

export function keptProgress() {
  return progress;
}
