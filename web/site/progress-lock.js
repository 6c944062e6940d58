// One open page keeps the learner's progress at a time: the first holds the lock for as
// long as it is open; another is told, and keeps nothing, so that no answer of one is
// lost under the other's file.

const LOCK = 'quirbel2-progress';

// True when this page holds the lock (or the browser has no locks, so there is nothing to
// share it with that could be known).
export function takeProgressLock() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Held until the page is closed.
      return lock ? new Promise(() => {}) : undefined;
    });
  });
}
