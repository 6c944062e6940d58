// The desktop's modal boxes as dialogs of the page: a message with OK, a question with
// "Jo" and "Neen", an input box with OK and "Ofbriechen". Each is answered by the
// keyboard too (Esc is "Neen" or "Ofbriechen"), and the focus goes back where it was.

let shown = 0;

function box({ caption, text, error = false }) {
  const dialog = document.createElement('dialog');
  dialog.className = 'box';
  dialog.setAttribute('role', error ? 'alertdialog' : 'dialog');
  const id = `box${++shown}`;
  const title = document.createElement('h2');
  title.id = `${id}Caption`;
  title.textContent = caption;
  const message = document.createElement('p');
  message.id = `${id}Text`;
  message.textContent = text;
  dialog.setAttribute('aria-labelledby', title.id);
  dialog.setAttribute('aria-describedby', message.id);
  if (error) dialog.classList.add('error');
  dialog.append(title, message);
  return dialog;
}

function buttons(dialog, captions) {
  const form = document.createElement('form');
  form.method = 'dialog';
  const row = document.createElement('div');
  row.className = 'actions';
  for (const [caption, value] of captions) {
    const button = document.createElement('button');
    button.textContent = caption;
    button.value = value;
    row.append(button);
  }
  form.append(row);
  dialog.append(form);
  return form;
}

// Resolves with the dialog's return value once it is closed.
function run(dialog, focus) {
  document.body.append(dialog);
  const focused = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      focused?.focus();
      resolve(dialog.returnValue);
    });
    dialog.showModal();
    focus?.focus();
  });
}

// message: { caption, text, error }
export async function showMessage(message) {
  const dialog = box(message);
  const form = buttons(dialog, [['OK', 'ok']]);
  await run(dialog, form.querySelector('button'));
}

// What "Jo" answers; "Neen" is the default, as on the desktop.
export async function ask({ caption, text }) {
  const dialog = box({ caption, text });
  const form = buttons(dialog, [['Jo', 'yes'], ['Neen', 'no']]);
  dialog.returnValue = 'no';
  return (await run(dialog, form.querySelector('button[value="no"]'))) === 'yes';
}

// request: { caption, prompt, default }; the default comes back when cancelled.
export async function inputBox(request) {
  const dialog = box({ caption: request.caption, text: '' });
  dialog.querySelector('p').remove();
  dialog.removeAttribute('aria-describedby');
  const label = document.createElement('label');
  label.textContent = request.prompt;
  const input = document.createElement('input');
  input.type = 'text';
  input.value = request.default;
  input.id = `${dialog.getAttribute('aria-labelledby')}Input`;
  label.htmlFor = input.id;
  const form = buttons(dialog, [['OK', 'ok'], ['Ofbriechen', 'cancel']]);
  // In the form, so that Enter in the field is OK.
  form.prepend(label, input);
  dialog.returnValue = 'cancel';
  const answer = await run(dialog, input);
  return answer === 'ok' ? input.value : request.default;
}
