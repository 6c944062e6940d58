// Writes fsrs_reference.tsv: answer sequences scheduled by ts-fsrs 5, the reference
// implementation of FSRS-6, for the port's test, with answers on the same day handled by
// learning and relearning steps. One step of 10 minutes each: a generated form answered
// right once is known, so a new one goes to review at once (a second learning step
// would bring back every form known at the first try); a wrong one, new or lapsed, is
// due again 10 minutes later, in the next due exercise of the day, and the first right
// answer after it (in the repeat of the mistakes or later) moves it to review, back the
// next day when it was new. Run by hand, not by CI:
//   npm install --prefix /tmp/ts-fsrs ts-fsrs@5.4.2
//   node tests/progress/make_fsrs_reference.cjs /tmp/ts-fsrs/node_modules/ts-fsrs > tests/progress/fsrs_reference.tsv
'use strict';
const { fsrs, generatorParameters, createEmptyCard, Rating } = require(process.argv[2] || 'ts-fsrs');

const scheduler = fsrs(
  generatorParameters({ enable_fuzz: false, enable_short_term: true, learning_steps: ['10m'], relearning_steps: ['10m'] })
);
const SECOND = 1000;
const MINUTE = 60 * SECOND;
const DAY = 24 * 60 * MINUTE;
const START = Date.UTC(2024, 0, 15, 9, 30);
const G = Rating.Good;
const A = Rating.Again;

// A step is [when, rating]: when is 'due' (at the card's due time), a number of
// milliseconds after the previous answer, or a function of the card giving one (a new
// card's last review is the start).
const sequences = [];
const add = (name, steps) => sequences.push({ name, steps });
const repeat = (count, step) => Array.from({ length: count }, () => step);

add('first-good', [[0, G]]);
add('first-again', [[0, A]]);
add('good-on-due', [[0, G], ...repeat(20, ['due', G])]);
add('up-to-the-longest-interval', [[0, G], ...repeat(40, ['due', G])]);
add('long-gaps', [[0, G], [400 * DAY, G], [1000 * DAY, A], [3 * 365 * DAY, G], [10 * 365 * DAY, G], [9000 * DAY, A]]);
add('lapse-after-long-interval', [[0, G], ...repeat(10, ['due', G]), ['due', A], ...repeat(3, ['due', G]), ['due', A], [DAY, A], ['due', G]]);
add('many-on-one-day', [[0, G], ...[A, G, G, A, G, G, G, A, A, G, G, A].map((r) => [5 * MINUTE, r]), [DAY, G]]);
add('first-again-then-one-day', [[0, A], ...[A, A, G, G, G].map((r) => [3 * MINUTE, r]), ['due', G]]);
add('around-midnight', [[14 * 60 * MINUTE + 28 * MINUTE, G], [5 * MINUTE, G], [23 * 60 * MINUTE + 50 * MINUTE, A], [10 * MINUTE, G]]);
add('early-reviews', [[0, G], ...repeat(8, [(card) => Math.floor((card.due - card.last_review) / 3), G])]);
add('again-streak', [[0, G], ...repeat(10, ['due', A]), ...repeat(4, ['due', G])]);
add('late-reviews', [[0, G], ...repeat(8, [(card) => 4 * (card.due - card.last_review) + 7 * 60 * MINUTE, G]), ['due', A]]);

// Answers minutes apart: the learning and relearning steps.
const untilMidnight = (minutes) => (card) => DAY - (card.last_review % DAY) - minutes * MINUTE;
const twoReviews = [[0, G], ['due', G]];
add('wrong-then-right-minutes-later', [[0, A], [5 * MINUTE, G], ['due', G], ['due', G]]);
add('several-wrong-in-a-row', [[0, A], ...repeat(4, [2 * MINUTE, A]), [3 * MINUTE, G], ['due', G]]);
add('wrong-steps-on-due', [[0, A], ...repeat(3, ['due', A]), ['due', G], ['due', A], ['due', A], ['due', G]]);
add('repeat-right-after-new', [[0, A], [40 * SECOND, G], [20 * SECOND, G], ['due', G]]);
add('repeat-right-after-lapse', [...twoReviews, ['due', A], [40 * SECOND, G], ['due', G]]);
add('repeat-wrong-after-lapse', [...twoReviews, ['due', A], [30 * SECOND, A], [30 * SECOND, A], [MINUTE, G], ['due', A], [2 * MINUTE, G]]);
add('right-within-learning-step', [[0, A], [9 * MINUTE, G], ['due', G]]);
add('right-at-learning-step', [[0, A], ['due', G]]);
add('right-after-learning-step', [[0, A], [45 * MINUTE, G], [3 * 60 * MINUTE, G]]);
add('right-within-relearning-step', [...twoReviews, ...repeat(3, ['due', G]), ['due', A], [9 * MINUTE, G], ['due', G]]);
add('learning-across-midnight', [[untilMidnight(3), A], [8 * MINUTE, G], ['due', G]]);
add('learning-wrong-across-midnight', [[untilMidnight(2), A], [4 * MINUTE, A], [5 * MINUTE, G]]);
add('relearning-across-midnight', [...twoReviews, [(card) => card.due - card.last_review + 14 * 60 * MINUTE + 25 * MINUTE, A], [10 * MINUTE, G], ['due', G]]);
add('learning-step-then-days-later', [[0, A], [3 * DAY, G], ['due', G]]);
add('learning-step-then-wrong-days-later', [[0, A], [5 * DAY, A], [2 * DAY + 7 * MINUTE, G], ['due', G]]);
add('relearning-step-then-days-later', [...twoReviews, ['due', G], ['due', A], [4 * DAY, G], ['due', G]]);
add('relearning-step-then-wrong-weeks-later', [...twoReviews, ['due', A], [20 * DAY, A], [3 * MINUTE, G]]);

// Random sequences from a fixed seed (mulberry32), right three times in four.
let seed = 20240115;
const random = () => {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
for (let n = 1; n <= 30; ++n) {
  const steps = [[0, random() < 0.75 ? G : A]];
  for (let i = 0; i < 24; ++i) {
    const kind = random();
    const rating = random() < 0.75 ? G : A;
    if (kind < 0.2) steps.push([Math.floor(random() * 120) * MINUTE, rating]);
    else if (kind < 0.4) steps.push([Math.floor(random() * 48 * 60) * MINUTE, rating]);
    else if (kind < 0.9) {
      const factor = 0.2 + 2.8 * random();
      steps.push([(card) => Math.floor(factor * (card.due - card.last_review)), rating]);
    } else steps.push([Math.floor(random() * 2000 * DAY), rating]);
  }
  add(`random-${n}`, steps);
}

const lines = ['sequence\tstep\tnow\trating\tstate\tstability\tdifficulty\tdue\treps\tlapses\tlast_review\tlearning_steps'];
for (const { name, steps } of sequences) {
  let card = createEmptyCard(new Date(START));
  let now = START;
  steps.forEach(([when, rating], index) => {
    if (when === 'due') now = card.due.getTime();
    else if (typeof when === 'function') now += when({ due: card.due.getTime(), last_review: card.last_review ? card.last_review.getTime() : now });
    else now += when;
    card = scheduler.next(card, new Date(now), rating).card;
    lines.push([name, index + 1, now, rating === G ? 'Good' : 'Again', card.state, String(card.stability),
      String(card.difficulty), card.due.getTime(), card.reps, card.lapses, card.last_review.getTime(),
      card.learning_steps].join('\t'));
  });
}
process.stdout.write(lines.join('\n') + '\n');
