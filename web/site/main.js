// The page: the views, the program's module and the learner's store, put together.

import { startCore } from './core.js';
import { ask } from './dialog.js';
import { showHelp } from './help-view.js';
import { setUpLookup } from './lookup-view.js';
import { takeProgressLock } from './progress-lock.js';
import { ProgressFiles } from './progress-files.js';
import { setUpTransfer } from './transfer-view.js';
import { Views } from './views.js';

const STORE_FOLDER = '/progress';
const TEXTS = {
  otherPage: 'Quirbel2 ass nach eng Kéier op, an do gëtt de Fortschrëtt gespäichert; hei gëtt näischt gespäichert.',
  refused: 'Dëse Browser léisst d\'Internetsäit näischt späicheren; den Exercice geet weider ouni Fortschrëtt.',
  transfer: 'D\'Internetsäit späichert de Fortschrëtt nëmmen an dësem Browser. De Programm Quirbel2 huet säi '
    + 'Fortschrëtt an der Datei progress.sqlite: esou eng Datei kann een hei späicheren a lueden.',
};

// Each of these is said once, however often it happens.
const told = new Set();
function tell(text) {
  if (told.has(text)) return;
  told.add(text);
  document.getElementById('notice').textContent = text;
}

function showProblems(problems) {
  const element = document.getElementById('pageProblem');
  element.textContent = problems.join('\n');
  element.hidden = problems.length === 0;
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

const views = new Views(['konjugatioun', 'fortschrett', 'hellef']);
views.show(false);

const { module, page } = await startCore();
showProblems(page.problems());
showHelp([...module.helpLines(), ...module.pageHelpLines()]);
setUpLookup(page, () => false);

const files = new ProgressFiles(module.FS, STORE_FOLDER);
const holdsLock = await takeProgressLock();
let storageRefused = false;
if (holdsLock) {
  try {
    await files.load();
  } catch {
    storageRefused = true;
  }
}
document.getElementById('transferIntro').textContent = TEXTS.transfer;
setUpTransfer({
  module,
  files,
  ask,
  refused: TEXTS.refused,
  mayKeep: () => {
    if (!holdsLock) tell(TEXTS.otherPage);
    else if (storageRefused) tell(TEXTS.refused);
    return holdsLock && !storageRefused;
  },
});
performance.mark('quirbel2-ready');
document.body.dataset.ready = 'true';
