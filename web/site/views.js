// One view at a time, chosen by the address's #fragment, so that the browser's Back key
// and a bookmark work as on any site.

export class Views {
  // ids: the views the page offers, the first shown when the address names none of them.
  constructor(ids) {
    this.ids = ids;
    this.listeners = new Map();
    window.addEventListener('hashchange', () => this.show(true));
  }

  onShow(id, listener) { this.listeners.set(id, listener); }

  current() {
    const id = decodeURIComponent(location.hash.slice(1));
    return this.ids.includes(id) ? id : this.ids[0];
  }

  // moveFocus: after the learner chose a view, its heading takes the focus, so that the
  // keyboard and a screen reader start there.
  show(moveFocus) {
    const id = this.current();
    for (const view of document.querySelectorAll('.view')) view.hidden = view.id !== id;
    for (const link of document.querySelectorAll('nav a')) {
      if (link.getAttribute('href') === `#${id}`) link.setAttribute('aria-current', 'page');
      else link.removeAttribute('aria-current');
    }
    this.listeners.get(id)?.();
    if (moveFocus) {
      const heading = document.querySelector(`#${id} h1`);
      heading.tabIndex = -1;
      heading.focus();
    }
  }
}
