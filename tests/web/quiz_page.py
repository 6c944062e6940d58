"""The quiz as the page shows it, read as the desktop's trainer probe prints it, and acts
of the learner run inside the page; a seed given to the page before it starts."""
import subprocess

import context

# The acts of web_trainer_probe, run in the page by its controls; after each, what the
# controls show and the messages, each box closed with OK as the learner does.
RUN_ACTS = '''
const [acts, done] = [arguments[0], arguments[arguments.length - 1]];
const $ = (id) => document.getElementById(id);
const settled = () => new Promise((resolve) => {
  const look = () => (document.querySelector('dialog[open]') || !document.body.dataset.busy ? resolve() : setTimeout(look, 0));
  look();
});
const shown = () => {
  const state = {
    laQuestion: $('laQuestion').textContent,
    verdictWrong: $('edEval').classList.contains('wrong') ? '1' : '0',
    toolTip: $('edEvalTip').textContent,
    explanation: $('laExplanation').textContent,
    description: $('answerDescription').textContent,
    mark: ['cream', 'lime', 'yellow', 'red'].find((colour) => $('edSuccess').classList.contains(colour)) ?? '',
    button: $('btQuestion').textContent,
    edAnswer: $('edAnswer').value,
  };
  for (const id of ['edVerb', 'edVerbGe', 'edVerbFr', 'edConj', 'edEval', 'edQuestions', 'edCorrect', 'edFalse', 'edSuccess'])
    state[id] = $(id).textContent;
  return state;
};
(async () => {
  const blocks = [];
  for (const [kind, ...values] of acts) {
    if (kind === 'press') $('btQuestion').click();
    else if (kind === 'enter') $('edAnswer').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    else if (kind === 'type') $('edAnswer').value = values[0];
    else if (kind === 'set') {
      const box = document.querySelector(`input[data-key="${values[0]}"]`);
      if (box.checked !== (values[1] === '1')) box.click();
    } else if (kind === 'new') $('mExerciseNew').click();
    else if (kind === 'repeat') $('mExerciseRepeat').click();
    const messages = [];
    for (;;) {
      await settled();
      const box = document.querySelector('dialog[open]');
      if (!box) break;
      messages.push([box.querySelector('h2').textContent, box.querySelector('p').textContent,
        box.getAttribute('role') === 'alertdialog' ? 'error' : 'information'].join('\\t'));
      box.querySelector('button').click();
    }
    blocks.push({ state: shown(), messages });
  }
  done(blocks);
})().catch((error) => done(String(error)));
'''


def seed_page(driver, seed):
    """The seed the page starts its exercises with, from its next load on."""
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': f'globalThis.quirbel2Seed = {seed};'})


def transcript(blocks):
    """The page's blocks in the probe's text: the controls by name, then the messages."""
    if isinstance(blocks, str):
        raise AssertionError(blocks)
    text = ''
    for block in blocks:
        for name in sorted(block['state']):
            text += f'{name}\t{block["state"][name]}\n'
        for message in block['messages']:
            text += f'message\t{message}\n'
        text += '\n'
    return text


def run_in_page(driver, acts):
    return transcript(driver.execute_async_script(RUN_ACTS, acts))


def run_in_probe(seed, acts):
    lexicon = f'{context.site_folder}/data/verbes.txt'
    script = ''.join('\t'.join(act) + '\n' for act in acts)
    result = subprocess.run([context.trainer_probe, lexicon, str(seed)], input=script, capture_output=True,
                            text=True, check=True)
    return result.stdout


def blocks_of(text):
    """The probe's text as one dict per act."""
    blocks = []
    for chunk in text.split('\n\n')[:-1]:
        state, messages = {}, []
        for line in chunk.split('\n'):
            name, _, value = line.partition('\t')
            if name == 'message':
                messages.append(value)
            else:
                state[name] = value
        blocks.append({'state': state, 'messages': messages})
    return blocks


def right_forms(seed, questions, changes=None):
    """The forms the trainer asks for at this seed, from an exercise answered all wrong;
    changes: the settings set before the question of that index, as (key, '0' or '1')."""
    acts, judged = [], []
    for number in range(questions):
        acts += [('set', key, value) for key, value in (changes or {}).get(number, [])]
        acts += [('press',), ('type', 'x'), ('press',)]
        judged.append(len(acts) - 1)
    blocks = blocks_of(run_in_probe(seed, acts))
    verdicts = [blocks[index]['state']['edEval'] for index in judged]
    prefix = 'Falsch! Richteg = '
    assert all(verdict.startswith(prefix) for verdict in verdicts), verdicts
    return [verdict[len(prefix):] for verdict in verdicts]
