// The program's module, started once, with the lexicon's files in its file system: the
// page asks everything of it and decides nothing itself.

export const LEXICON_FOLDER = '/lexicon';
// verbes.txt must be there; a missing side file means no second forms and no English.
const LEXICON_FILES = ['verbes.txt', 'verbes-extra.tsv'];

async function fetchLexicon() {
  return Promise.all(LEXICON_FILES.map(async (name) => {
    try {
      const response = await fetch(`data/${name}`);
      return response.ok ? { name, bytes: new Uint8Array(await response.arrayBuffer()) } : null;
    } catch {
      return null;
    }
  }));
}

// createQuirbel comes from quirbel2.js, the module's loader.
export async function startCore() {
  const [module, files] = await Promise.all([globalThis.createQuirbel(), fetchLexicon()]);
  module.FS.mkdir(LEXICON_FOLDER);
  for (const file of files) if (file) module.FS.writeFile(`${LEXICON_FOLDER}/${file.name}`, file.bytes);
  const page = new module.Page(`${LEXICON_FOLDER}/verbes.txt`);
  return { module, page };
}
