// The program's module, started by start.js, with the lexicon's files in its file system:
// the page asks everything of it and decides nothing itself.

export const LEXICON_FOLDER = '/lexicon';

export async function startCore() {
  const [module, files] = await Promise.all([globalThis.quirbel2Start.module, globalThis.quirbel2Start.lexicon]);
  module.FS.mkdir(LEXICON_FOLDER);
  for (const file of files) if (file) module.FS.writeFile(`${LEXICON_FOLDER}/${file.name}`, file.bytes);
  return module;
}
