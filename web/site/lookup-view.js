// The conjugation lookup: what the conjugation window shows, from the program's answer.

const PERSONS = ['1. Persoun', '2. Persoun', '3. Persoun'];

function fillGrid(table, rows) {
  const body = table.tBodies[0];
  body.replaceChildren(...rows.map((forms, index) => {
    const row = document.createElement('tr');
    const header = document.createElement('th');
    header.scope = 'row';
    header.textContent = PERSONS[index];
    row.append(header, ...forms.map((form) => {
      const cell = document.createElement('td');
      cell.textContent = form;
      return cell;
    }));
    return row;
  }));
}

// lookUp(typed): the act; its answer comes to showLookup.
export function setUpLookup(lookUp) {
  const input = document.getElementById('edLookup');
  document.getElementById('lookupForm').addEventListener('submit', (event) => {
    event.preventDefault();
    lookUp(input.value);
  });
}

// A short answer is not looked up, and nothing of an earlier lookup stays.
export function showLookup(lookup) {
  document.getElementById('lookupResult').hidden = !lookup.runs;
  if (!lookup.runs) return;
  document.getElementById('stTitle').textContent = lookup.heading;
  fillGrid(document.getElementById('sgConjPC'), lookup.perfekt);
  fillGrid(document.getElementById('sgConjPQP'), lookup.plusquamperfekt);
  document.getElementById('edVerbDetails').replaceChildren(...lookup.notes.map((line) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = line;
    return paragraph;
  }));
}
