// "Astellungen" as a view: a check box for every row of the program's settings' table,
// in its order and its sub-menus, then the items of the learner's progress. The marks
// always show what the trainer answered, not what was clicked.

function check(id, caption, tip) {
  const wrapper = document.createElement('div');
  wrapper.className = 'check';
  const label = document.createElement('label');
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = id;
  label.append(box, ` ${caption}`);
  wrapper.append(label);
  if (tip) {
    const text = document.createElement('p');
    text.className = 'tip';
    text.id = `${id}Tip`;
    text.textContent = tip;
    box.setAttribute('aria-describedby', text.id);
    wrapper.append(text);
  }
  return { wrapper, box };
}

export class SettingsView {
  // rows: the settings' table; acts: { chooseQuestionSetting(), changeSetting(key, ticked),
  // keepProgress(ticked), removeProgress() }; tips: the store items' tooltips.
  constructor(rows, acts, tips) {
    this.boxes = new Map();
    const place = document.getElementById('settingChecks');
    const groups = new Map();
    for (const row of rows) {
      const { wrapper, box } = check(row.id, row.caption, row.toolTip);
      box.dataset.key = row.key;
      box.addEventListener('change', () => acts.changeSetting(row.key, box.checked));
      this.boxes.set(row.key, box);
      if (!row.submenu) {
        place.append(wrapper);
        continue;
      }
      if (!groups.has(row.submenu)) {
        const group = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = row.submenu;
        group.append(legend);
        groups.set(row.submenu, group);
        place.append(group);
      }
      groups.get(row.submenu).append(wrapper);
    }
    document.getElementById('mSettingsQuestions').addEventListener('click', () => acts.chooseQuestionSetting());
    this.keep = document.getElementById('mSettingsProgress');
    this.keep.addEventListener('change', () => acts.keepProgress(this.keep.checked));
    this.remove = document.getElementById('mSettingsProgressRemove');
    this.remove.addEventListener('click', () => acts.removeProgress());
    document.getElementById('mSettingsProgressTip').textContent = tips.keep;
    document.getElementById('mSettingsProgressRemoveTip').textContent = tips.remove;
  }

  showSettings(settings) {
    for (const [key, box] of this.boxes) box.checked = settings.ticked[key];
  }

  showProgress(state) {
    this.keep.checked = state.kept;
    this.remove.disabled = !state.canRemove;
  }
}
