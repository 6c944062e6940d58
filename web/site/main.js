// The page: the views, the program's module and its trainer, and the learner's store,
// put together. Every act of the learner goes to the trainer, one after the other; what
// it answers is kept in the browser first, when the store changed, and shown then.

import { installSecondList, keptProgress, startCore, LEXICON_FOLDER } from './core.js';
import { ask, inputBox, showMessage } from './dialog.js';
import { showHelp } from './help-view.js';
import { setUpLookup, showLookup } from './lookup-view.js';
import { ProgressFiles } from './progress-files.js';
import { ProgressView } from './progress-view.js';
import { QuizView } from './quiz-view.js';
import { SettingsView } from './settings-view.js';
import { setUpTransfer, STORE_NAME } from './transfer-view.js';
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

// A seed as the desktop's tick count gives one; a test may set its own before the start.
function seed() {
  return globalThis.quirbel2Seed ?? crypto.getRandomValues(new Uint32Array(1))[0];
}

const views = new Views(['exercice', 'konjugatioun', 'astellungen', 'fortschrett', 'hellef']);
views.show(false);

const module = await startCore();
// Written once it is first shown, or once the page has started.
let helpShown = false;
const writeHelp = () => {
  if (helpShown) return;
  helpShown = true;
  showHelp([...module.helpLines(), ...module.pageHelpLines()]);
};
views.onShow('hellef', writeHelp);
if (views.current() === 'hellef') writeHelp();

// Only the page holding the lock keeps the progress, and only where the browser keeps it;
// the others give the trainer no store.
const files = new ProgressFiles(module.FS, STORE_FOLDER);
const { holdsLock, kept, refused: storageRefused = false } = await keptProgress();
files.install(kept ?? new Map());
const mayKeep = () => {
  if (!holdsLock) tell(TEXTS.otherPage);
  else if (storageRefused) tell(TEXTS.refused);
  return holdsLock && !storageRefused;
};
const storePath = holdsLock && !storageRefused ? files.path(STORE_NAME) : '';
const trainer = new module.Trainer(`${LEXICON_FOLDER}/verbes.txt`, storePath);
showProblems(trainer.problems());

// The acts run one after the other: the next waits for what the last one shows. While
// one waits or runs, the page says it is busy (its tests wait for that).
let queue = Promise.resolve();
let pending = 0;
function serially(task) {
  ++pending;
  document.body.dataset.busy = 'true';
  queue = queue.then(task)
    .catch((error) => showMessage({ caption: 'Quirbel2', text: String(error), error: true }))
    .finally(() => {
      if (--pending === 0) delete document.body.dataset.busy;
    });
  return queue;
}

// The second list is read after the start, as on the desktop; a setting ticked, or kept
// ticked, waits for it, for "Méi Verben" may want it.
let secondListRead = null;
function secondList() {
  secondListRead ??= installSecondList(module).then(() => trainer.loadSecondList());
  return secondListRead;
}

let progressRefreshAsked = false;
const record = () => ({ record: trainer.record(), canRepeat: trainer.canRepeat() });
let quiz;
let settingsView;
let progressView;

// What an act changed in the store is in the browser before its verdict shows.
async function keep(updates) {
  if (!storePath || !updates.some((update) => update.progressChanged || update.progress)) return;
  try {
    await files.save();
  } catch {
    tell(TEXTS.refused);
  }
}

async function show(update) {
  quiz.show(update, record);
  if (update.settings) {
    settingsView.showSettings(update.settings);
    quiz.showSettings(update.settings);
  }
  if (update.progress) {
    settingsView.showProgress(update.progress);
    quiz.showProgress(update.progress);
    progressView.showProgress(update.progress);
  }
  if (update.summary && (update.showProgress || views.current() === 'fortschrett')) progressView.showSummary(update.summary);
  if (update.lookup) showLookup(update.lookup);
  // After what was just shown, as the desktop refreshes an open progress window.
  if (update.progressChanged && views.current() === 'fortschrett' && !progressRefreshAsked) {
    progressRefreshAsked = true;
    setTimeout(() => act(() => {
      progressRefreshAsked = false;
      return trainer.refreshProgress();
    }), 0);
  }
  for (const message of update.messages) await showMessage(message);
  if (update.askQuestionSetting) {
    const typed = await inputBox(update.askQuestionSetting);
    act(() => trainer.takeQuestionSetting(typed));
  }
}

// before(): what the act waits for, in its turn.
function act(call, before) {
  return serially(async () => {
    await before?.();
    const updates = call();
    await keep(updates);
    for (const update of updates) await show(update);
  });
}

quiz = new QuizView({
  press: (typed) => act(() => trainer.press(typed)),
  submit: (typed) => act(() => trainer.submit(typed)),
  newExercise: () => act(() => trainer.newExercise()),
  repeatMistakes: () => act(() => trainer.repeatMistakes()),
  dueExercise: () => act(() => trainer.dueExercise()),
});
const removeProgress = () => serially(async () => {
  if (await ask(trainer.removeProgressQuestion())) act(() => trainer.removeProgress());
});
settingsView = new SettingsView(module.settingRows(), {
  chooseQuestionSetting: () => act(() => trainer.chooseQuestionSetting()),
  changeSetting: (key, ticked) => act(() => trainer.changeSetting(key, ticked), ticked ? secondList : undefined),
  keepProgress: (ticked) => {
    if (ticked) mayKeep();
    act(() => trainer.keepProgress(ticked));
  },
  removeProgress,
}, { keep: trainer.keepProgressToolTip(), remove: trainer.removeProgressToolTip() });
progressView = new ProgressView(removeProgress);
setUpLookup((typed) => act(() => trainer.lookUp(typed)));
views.onShow('fortschrett', () => {
  if (trainer.progress().kept) act(() => trainer.openProgress());
});

document.getElementById('transferIntro').textContent = TEXTS.transfer;
setUpTransfer({ module, files, serially, mayKeep, ask, refused: TEXTS.refused });

await serially(() => show({ texts: [], messages: [], settings: trainer.settings(), progress: trainer.progress() }));
if (trainer.lexiconRead()) {
  await act(() => trainer.start(seed()));
  quiz.enable();
  // The first press asks, from the keyboard too, as in the quiz window.
  if (views.current() === 'exercice' && document.activeElement === document.body) quiz.button.focus();
}
if (!holdsLock) tell(TEXTS.otherPage);
if (trainer.resumeDue()) await act(() => trainer.resume(), secondList);
if (views.current() === 'fortschrett' && trainer.progress().kept) await act(() => trainer.openProgress());
performance.mark('quirbel2-ready');
document.body.dataset.ready = 'true';
// Once started, so that caching the site for the next visits does not slow this one.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
secondList();
setTimeout(writeHelp, 0);
