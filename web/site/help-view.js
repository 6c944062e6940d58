// The help's lines as headings and paragraphs: a framed title ("= ... =" between lines
// of "="), a line underlined with "=" or "-", and the lines between them.

function isRule(line, character) {
  return line.length > 0 && [...line].every((c) => c === character);
}

export function helpElements(lines) {
  const elements = [];
  const add = (tag, text) => {
    const element = document.createElement(tag);
    element.textContent = text;
    elements.push(element);
  };
  // A line underlined with "-" sits one level under the title or heading above it.
  let level = 2;
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i];
    const next = lines[i + 1] ?? '';
    if (isRule(line, '=') && /^= .* =$/.test(next) && isRule(lines[i + 2] ?? '', '=')) {
      add('h2', next.slice(2, -2));
      level = 2;
      i += 2;
    } else if (line && isRule(next, '=')) {
      add('h3', line);
      level = 3;
      i += 1;
    } else if (line && isRule(next, '-')) {
      add(`h${level + 1}`, line);
      i += 1;
    } else if (line) {
      add('p', line);
    }
  }
  return elements;
}

export function showHelp(lines) {
  document.getElementById('helpText').replaceChildren(...helpElements(lines));
}
