// The store as a file between the page and the desktop program: out as progress.sqlite,
// which the program opens as its own, and in from the program's file. Each file is first
// opened by the store's own code, on a copy, so that nothing broken leaves or enters.

export const STORE_NAME = 'progress.sqlite';
const SIDE_FILES = ['-wal', '-shm'];
const EXPORT_FOLDER = '/export';
const IMPORT_FOLDER = '/import';
// Shown once after the reload that follows an import.
const IMPORTED = 'quirbel2-imported';

const TEXTS = {
  nothingKept: 'Nach keng Äntwert gespäichert.',
  imported: 'De Fortschrëtt aus der Datei ass gelueden.',
  replace: 'De Fortschrëtt aus der Datei amplaz vun deem lueden, deen hei gespäichert ass?',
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

// files: the ProgressFiles of the store's folder; mayKeep(): whether this page keeps the
// progress (else it says why, and nothing is read or written); ask(text): the learner's
// yes or no; refused: what to say when the browser keeps nothing.
export function setUpTransfer({ module, files, mayKeep, ask, refused }) {
  const { FS } = module;
  const result = document.getElementById('transferResult');
  const chooser = document.getElementById('importFile');
  const say = (text) => { result.textContent = text; };

  if (sessionStorage.getItem(IMPORTED)) {
    sessionStorage.removeItem(IMPORTED);
    say(TEXTS.imported);
  }

  document.getElementById('btExport').addEventListener('click', () => {
    if (!mayKeep()) return;
    if (!files.has(STORE_NAME)) return say(TEXTS.nothingKept);
    copyStore(FS, files.folder, EXPORT_FOLDER);
    // Opening and closing the copy writes its -wal into the file, which then stands alone.
    const problem = module.checkStore(`${EXPORT_FOLDER}/${STORE_NAME}`);
    if (problem !== null) return say(problem);
    say('');
    download(FS.readFile(`${EXPORT_FOLDER}/${STORE_NAME}`));
  });

  document.getElementById('btImport').addEventListener('click', () => {
    if (mayKeep()) chooser.click();
  });

  chooser.addEventListener('change', async () => {
    const [file] = chooser.files;
    chooser.value = '';
    if (!file) return;
    emptyFolder(FS, IMPORT_FOLDER);
    FS.writeFile(`${IMPORT_FOLDER}/${STORE_NAME}`, new Uint8Array(await file.arrayBuffer()));
    const problem = module.checkStore(`${IMPORT_FOLDER}/${STORE_NAME}`);
    if (problem !== null) return say(problem);
    if (files.has(STORE_NAME) && !(await ask(TEXTS.replace))) return say('');
    // The store as it was comes back if the browser refuses the new one.
    copyStore(FS, files.folder, IMPORT_FOLDER + '-before');
    removeStore(FS, files.folder);
    FS.writeFile(files.path(STORE_NAME), FS.readFile(`${IMPORT_FOLDER}/${STORE_NAME}`));
    try {
      await files.save();
    } catch {
      removeStore(FS, files.folder);
      copyStore(FS, IMPORT_FOLDER + '-before', files.folder);
      return say(refused);
    }
    // The program starts again on the new store, as after any start.
    sessionStorage.setItem(IMPORTED, '1');
    location.reload();
  });
}
