// Local storage that never throws: private mode, a full quota or a refused origin read as
// "nothing stored" and drop the write, for values that are only a convenience copy.

export function readLocal(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeLocal(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Dropped: callers keep the value in memory.
  }
}
