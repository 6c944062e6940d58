// One open page keeps the learner's progress at a time: the first holds the lock for as
// long as it is open; another is told, and keeps nothing, so that no answer of one is
// lost under the other's file.

const LOCK = 'quirbel2-progress';
// A page being left (a reload, a link followed) lets go of the lock a moment after the
// next one asks for it; an open one does not.
const WAIT_MILLISECONDS = 1000;

// True when this page holds the lock (or the browser has no locks, so there is nothing to
// share it with that could be known).
export function takeProgressLock() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    const signal = AbortSignal.timeout(WAIT_MILLISECONDS);
    navigator.locks.request(LOCK, { signal }, (lock) => {
      resolve(true);
      // Held until the page is closed.
      return new Promise(() => {});
    }).catch(() => resolve(false));
  });
}
