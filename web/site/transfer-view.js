// The store as a file between the page and the desktop program: out as progress.sqlite,
// which the program opens as its own, and in from the program's file. Each file is first
// opened by the store's own code, on a copy, so that nothing broken leaves or enters.

export const STORE_NAME = 'progress.sqlite';
const SIDE_FILES = ['-wal', '-shm'];
const EXPORT_FOLDER = '/export';
const IMPORT_FOLDER = '/import';
// What the page says after the reload that follows an import, or its refusal.
const AFTER_RELOAD = 'quirbel2-imported';

const TEXTS = {
  nothingKept: 'Nach keng Äntwert gespäichert.',
  imported: 'De Fortschrëtt aus der Datei ass gelueden.',
  replace: {
    caption: 'Fortschrëtt aus enger Datei lueden',
    text: 'De Fortschrëtt aus der Datei amplaz vun deem lueden, deen hei gespäichert ass?',
  },
};

// The store with its -wal and -shm; a store moved aside beside it stays.
function removeStore(FS, folder) {
  for (const suffix of ['', ...SIDE_FILES]) {
    const path = `${folder}/${STORE_NAME}${suffix}`;
    if (FS.analyzePath(path).exists) FS.unlink(path);
  }
}

function emptyFolder(FS, folder) {
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(`${folder}/${name}`);
}

// The store and its -wal as they are now, in a folder of their own.
function copyStore(FS, from, to) {
  emptyFolder(FS, to);
  for (const suffix of ['', ...SIDE_FILES]) {
    const path = `${from}/${STORE_NAME}${suffix}`;
    if (FS.analyzePath(path).exists) FS.writeFile(`${to}/${STORE_NAME}${suffix}`, FS.readFile(path));
  }
}

function download(bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/vnd.sqlite3' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = STORE_NAME;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// files: the ProgressFiles of the store's folder; serially(task): runs the task between
// the learner's acts, so that the store is not in use meanwhile; mayKeep(): whether this
// page keeps the progress (else it says why, and nothing is read or written); ask(): the
// learner's yes or no; refused: what to say when the browser keeps nothing.
export function setUpTransfer({ module, files, serially, mayKeep, ask, refused }) {
  const { FS } = module;
  const result = document.getElementById('transferResult');
  const chooser = document.getElementById('importFile');
  const say = (text) => { result.textContent = text; };

  const reloaded = sessionStorage.getItem(AFTER_RELOAD);
  if (reloaded !== null) {
    sessionStorage.removeItem(AFTER_RELOAD);
    say(reloaded === 'refused' ? refused : TEXTS.imported);
  }
  // The program starts again on the store the browser holds, as after any start: the
  // new one, or the old one when the browser refused the new.
  const reload = (outcome) => {
    sessionStorage.setItem(AFTER_RELOAD, outcome);
    location.reload();
    // Nothing more runs on the store the page is leaving.
    return new Promise(() => {});
  };

  document.getElementById('btExport').addEventListener('click', () => serially(() => {
    if (!mayKeep()) return;
    if (!files.has(STORE_NAME)) return say(TEXTS.nothingKept);
    copyStore(FS, files.folder, EXPORT_FOLDER);
    // Opening and closing the copy writes its -wal into the file, which then stands alone.
    const problem = module.checkStore(`${EXPORT_FOLDER}/${STORE_NAME}`);
    if (problem !== null) return say(problem);
    say('');
    download(FS.readFile(`${EXPORT_FOLDER}/${STORE_NAME}`));
  }));

  document.getElementById('btImport').addEventListener('click', () => {
    if (mayKeep()) chooser.click();
  });

  chooser.addEventListener('change', () => {
    const [file] = chooser.files;
    chooser.value = '';
    if (file) serially(() => load(file));
  });

  async function load(file) {
    emptyFolder(FS, IMPORT_FOLDER);
    FS.writeFile(`${IMPORT_FOLDER}/${STORE_NAME}`, new Uint8Array(await file.arrayBuffer()));
    const problem = module.checkStore(`${IMPORT_FOLDER}/${STORE_NAME}`);
    if (problem !== null) return say(problem);
    if (files.has(STORE_NAME) && !(await ask(TEXTS.replace))) return say('');
    removeStore(FS, files.folder);
    FS.writeFile(files.path(STORE_NAME), FS.readFile(`${IMPORT_FOLDER}/${STORE_NAME}`));
    try {
      await files.save();
    } catch {
      // The browser kept the folder as it was; the page's copy is no longer it.
      return reload('refused');
    }
    return reload('imported');
  }
}
