// The program's module, started by start.js, with the lexicon's files in its file system:
// the page asks everything of it and decides nothing itself.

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
