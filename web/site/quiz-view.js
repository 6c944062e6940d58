// The quiz window as a view: what the trainer's updates say, shown in the controls of the
// same names; the learner's acts handed to the page as they come.

const MARK_COLOURS = ['cream', 'lime', 'yellow', 'red'];

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

function numberCell(value) {
  const element = cell('td', String(value));
  element.className = 'number';
  return element;
}

export class QuizView {
  // acts: { press(typed), submit(typed), newExercise(), repeatMistakes(), dueExercise() }
  constructor(acts) {
    this.element = (id) => document.getElementById(id);
    this.answer = this.element('edAnswer');
    this.button = this.element('btQuestion');
    this.button.addEventListener('click', () => acts.press(this.answer.value));
    this.answer.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      acts.submit(this.answer.value);
    });
    for (const key of document.querySelectorAll('.accent')) {
      // The answer keeps the focus, and a phone its keyboard.
      key.addEventListener('mousedown', (event) => event.preventDefault());
      key.addEventListener('click', () => { this.answer.value += key.textContent; });
    }
    this.element('mExerciseNew').addEventListener('click', () => acts.newExercise());
    this.element('mExerciseRepeat').addEventListener('click', () => acts.repeatMistakes());
    this.element('mExerciseDue').addEventListener('click', () => acts.dueExercise());
    const toggle = this.element('mExerciseMistakes');
    toggle.addEventListener('click', () => {
      const open = toggle.getAttribute('aria-expanded') !== 'true';
      toggle.setAttribute('aria-expanded', String(open));
      this.element('mistakes').hidden = !open;
      if (open) this.element('mistakes').scrollIntoView({ block: 'nearest' });
    });
  }

  // Once the exercise can start: the button asks.
  enable() { this.button.disabled = false; }

  // The quiz's part of an update, in the order the window applies it.
  show(update, record) {
    if (update.questionLabel !== undefined) this.element('laQuestion').textContent = update.questionLabel;
    for (const [id, text] of update.texts) {
      if (id === 'edAnswer') this.answer.value = text;
      else this.element(id).textContent = text;
    }
    if (update.verdictWrong !== undefined) this.element('edEval').classList.toggle('wrong', update.verdictWrong);
    if (update.verdictToolTip !== undefined) this.showToolTip(update.verdictToolTip);
    if (update.explanation !== undefined) this.element('laExplanation').textContent = update.explanation;
    if (update.answerDescription !== undefined) this.element('answerDescription').textContent = update.answerDescription;
    if (update.markBackground !== undefined) {
      const mark = this.element('edSuccess');
      mark.classList.remove(...MARK_COLOURS);
      mark.classList.add(update.markBackground);
    }
    if (update.focusAnswer) this.answer.focus();
    if (update.buttonCaption !== undefined) this.button.textContent = update.buttonCaption;
    if (update.recordChanged) this.showRecord(record());
  }

  // What the verdict has more to say: its tooltip, which Tab and a finger reach, shown
  // under it while it has the focus.
  showToolTip(text) {
    const verdict = this.element('edEval');
    const tip = this.element('edEvalTip');
    tip.textContent = text;
    tip.hidden = true;
    if (text) {
      verdict.title = text;
      verdict.tabIndex = 0;
      verdict.setAttribute('aria-describedby', 'edEvalTip');
    } else {
      verdict.removeAttribute('title');
      verdict.removeAttribute('tabindex');
      verdict.removeAttribute('aria-describedby');
    }
    if (!this.tipWired) {
      this.tipWired = true;
      const shown = (visible) => () => { tip.hidden = !visible || !tip.textContent; };
      verdict.addEventListener('focus', shown(true));
      verdict.addEventListener('blur', shown(false));
    }
  }

  // The window's gloss fields have no caption; the page's name the second one's language,
  // which with the English glosses is English where the lexicon has it, else French.
  showSettings(settings) {
    this.element('laExplanation').hidden = !settings.ticked.explain_mistakes;
    this.element('laVerbFr').textContent = settings.ticked.english_glosses ? 'Englesch oder Franséisch' : 'Franséisch';
  }

  showProgress(state) {
    this.element('mExerciseDue').disabled = !state.kept;
  }

  // The review of the mistakes and whether they can be repeated.
  showRecord({ record, canRepeat }) {
    this.element('mExerciseRepeat').disabled = !canRepeat;
    this.element('sgMistakeTenses').tBodies[0].replaceChildren(...record.tenses.map((row) => {
      const line = document.createElement('tr');
      const header = cell('th', row.tense);
      header.scope = 'row';
      line.append(header, numberCell(row.asked), numberCell(row.wrong));
      return line;
    }));
    const headers = [...this.element('sgMistakes').tHead.rows[0].cells].map((header) => header.textContent);
    this.element('sgMistakes').tBodies[0].replaceChildren(...record.mistakes.map((mistake) => {
      const line = document.createElement('tr');
      const cells = [String(mistake.number), mistake.verb, mistake.description, mistake.typed, mistake.expected,
        mistake.mistake].map((text, index) => {
        const element = cell('td', text);
        // Named by its column where the table is laid out as cards.
        element.dataset.column = headers[index];
        return element;
      });
      cells[0].classList.add('number');
      line.append(...cells);
      return line;
    }));
    this.element('sgMistakes').hidden = record.mistakes.length === 0;
    this.element('stNoMistakes').hidden = record.mistakes.length > 0;
  }
}
