// The progress window as a view: the answers of the last 30 days as a chart, drawn in
// SVG, and its figures as a table too; the tenses, the mistakes, the forms due and the
// verbs forgotten most, as the trainer counted them.

const SVG = 'http://www.w3.org/2000/svg';
const CHART_NAME = 'Äntwerte vun de leschten 30 Deeg';
const RIGHT = { name: 'Richteg', colour: '#00a000' };
const WRONG = { name: 'Falsch', colour: '#dc0000' };

function svg(tag, attributes = {}, text) {
  const element = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// A scale from 0 in steps of 1, 2 or 5 times a power of ten, at least 5 high and a
// tenth above the busiest day, as the desktop's chart has it.
function scale(most) {
  const top = Math.max(5, most + Math.floor(most / 10) + 1);
  const rough = top / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((factor) => factor * power).find((candidate) => candidate >= rough);
  return { step, top: Math.ceil(top / step) * step };
}

// What the chart draws, for a screen reader: the days with answers, oldest first.
function dayFigures(days) {
  return days.filter((day) => day.asked > 0).map((day) => `${day.date}: ${day.asked} gefrot, ${day.right} richteg`)
    .join('; ');
}

function chart(days, width) {
  const height = 280;
  const [left, right, top, bottom] = [36, 8, 52, 48];
  const plot = { width: width - left - right, height: height - top - bottom };
  const { step, top: most } = scale(Math.max(0, ...days.map((day) => day.asked)));
  const y = (value) => top + plot.height * (1 - value / most);
  const root = svg('svg', { viewBox: `0 0 ${width} ${height}`, width: '100%', role: 'img',
    'aria-labelledby': 'chDaysTitle', 'aria-describedby': 'chDaysDesc', class: 'day-chart' });
  root.append(svg('title', { id: 'chDaysTitle' }, CHART_NAME), svg('desc', { id: 'chDaysDesc' }, dayFigures(days)));
  root.append(svg('text', { x: width / 2, y: 18, 'text-anchor': 'middle', class: 'chart-title' }, CHART_NAME));
  // The legend under the title.
  const legend = svg('g', { transform: `translate(${width / 2 - 80}, 32)` });
  [RIGHT, WRONG].forEach((series, index) => {
    legend.append(svg('rect', { x: index * 90, y: -9, width: 12, height: 12, fill: series.colour }),
      svg('text', { x: index * 90 + 17, y: 1 }, series.name));
  });
  root.append(legend);
  for (let value = 0; value <= most; value += step) {
    root.append(svg('line', { x1: left, x2: width - right, y1: y(value), y2: y(value), class: 'chart-grid' }),
      svg('text', { x: left - 5, y: y(value) + 4, 'text-anchor': 'end' }, String(value)));
  }
  const slot = plot.width / days.length;
  days.forEach((day, index) => {
    const x = left + index * slot + slot * 0.1;
    const wrong = day.asked - day.right;
    if (day.right > 0) root.append(svg('rect', { x, width: slot * 0.8, y: y(day.right), height: y(0) - y(day.right), fill: RIGHT.colour }));
    if (wrong > 0) root.append(svg('rect', { x, width: slot * 0.8, y: y(day.asked), height: y(day.right) - y(day.asked), fill: WRONG.colour }));
    const labelX = left + (index + 0.5) * slot + 3;
    root.append(svg('text', { x: labelX, y: height - bottom + 6, transform: `rotate(-90 ${labelX} ${height - bottom + 6})`,
      'text-anchor': 'end', class: 'chart-date' }, day.date));
  });
  return root;
}

function rows(table, lines) {
  table.tBodies[0].replaceChildren(...lines.map((texts) => {
    const line = document.createElement('tr');
    texts.forEach((text, index) => {
      const header = index === 0 && table.tHead.rows[0].cells[0].tagName === 'TD';
      const element = document.createElement(header ? 'th' : 'td');
      if (header) element.scope = 'row';
      if (typeof text === 'number') element.className = 'number';
      element.textContent = String(text);
      line.append(element);
    });
    return line;
  }));
}

export class ProgressView {
  // removeProgress(): "Fortschrëtt läschen".
  constructor(removeProgress) {
    this.element = (id) => document.getElementById(id);
    this.element('btRemove').addEventListener('click', () => removeProgress());
  }

  // Not kept, the view has no figures to show.
  showProgress(state) {
    this.element('progressNotKept').hidden = state.kept;
    if (!state.kept) this.element('progressSummary').hidden = true;
  }

  showSummary(summary) {
    this.element('progressSummary').hidden = false;
    this.element('progressNotKept').hidden = true;
    const answered = summary.days.filter((day) => day.asked > 0);
    const place = this.element('chDays');
    place.replaceChildren(...(answered.length ? [chart(summary.days, Math.max(360, Math.min(1088, place.clientWidth || 640)))] : []));
    this.element('stNoAnswers').hidden = answered.length > 0;
    this.element('sgDays').hidden = answered.length === 0;
    rows(this.element('sgDays'), answered.map((day) => [day.date, day.asked, day.right]));
    rows(this.element('sgTenses'), summary.tenses.map((row) => [row.tense, row.asked, row.right]));
    rows(this.element('sgProgressMistakes'), summary.mistakes.map((row) => [row.label, row.count]));
    rows(this.element('sgDue'), summary.due.map((row) => [row.day, row.count]));
    rows(this.element('sgLapses'), summary.mostWrong.map((row) => [row.verb, row.wrong]));
  }
}
