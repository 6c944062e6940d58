// A yes-or-no question as the desktop's message box asks it, modal, answered by the
// keyboard too (Esc is "Nee").

export function ask(text) {
  const dialog = document.createElement('dialog');
  dialog.className = 'question';
  const message = document.createElement('p');
  message.id = 'questionText';
  message.textContent = text;
  dialog.setAttribute('aria-labelledby', message.id);
  const buttons = document.createElement('form');
  buttons.method = 'dialog';
  buttons.className = 'actions';
  for (const [caption, value] of [['Jo', 'yes'], ['Nee', 'no']]) {
    const button = document.createElement('button');
    button.textContent = caption;
    button.value = value;
    buttons.append(button);
  }
  dialog.append(message, buttons);
  document.body.append(dialog);
  const focused = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      focused?.focus();
      resolve(dialog.returnValue === 'yes');
    });
    dialog.showModal();
  });
}
