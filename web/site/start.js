// Starts the module and the lexicon's download at once, while the page's own scripts
// are still loading: compiling the module is most of the start.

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

globalThis.quirbel2Start = {
  // createQuirbel comes from quirbel2.js, the module's loader.
  module: createQuirbel(),
  lexicon: download(LEXICON_FILES),
  secondList: download(SECOND_LIST_FILES),
};
