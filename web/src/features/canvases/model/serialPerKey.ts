// Tasks that must not overlap per key: each runs once the previous task of its key has settled.
const chains = new Map<string, Promise<unknown>>();

export function runSerialPerKey<T>(key: string, task: () => Promise<T>): Promise<T> {
  const previous = chains.get(key) ?? Promise.resolve();
  const result = previous.catch(() => undefined).then(task);
  const settled = result.catch(() => undefined);
  chains.set(key, settled);
  void settled.then(() => {
    if (chains.get(key) === settled) chains.delete(key);
  });
  return result;
}
