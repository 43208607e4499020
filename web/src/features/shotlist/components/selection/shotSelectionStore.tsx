// The table's selected shots, kept outside React's props: a row asks whether its own shot is
// selected and a scene header how many of its shots are, so a change of the selection draws only
// the rows and headers whose answer changed, not every mounted row.
import { createContext, useCallback, useContext, useState, useSyncExternalStore, type ReactNode } from "react";

export interface ShotSelectionStore {
  get: () => ReadonlySet<string>;
  set: (next: ReadonlySet<string> | ((current: ReadonlySet<string>) => ReadonlySet<string>)) => void;
  subscribe: (listener: () => void) => () => void;
}

const EMPTY: ReadonlySet<string> = new Set();

export function createShotSelectionStore(): ShotSelectionStore {
  let current = EMPTY;
  const listeners = new Set<() => void>();
  return {
    get: () => current,
    set: (next) => {
      const value = typeof next === "function" ? next(current) : next;
      if (value === current) return;
      current = value;
      for (const listener of listeners) listener();
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

// Outside a page that provides one (a row drawn alone) nothing is selected.
const NO_SELECTION: ShotSelectionStore = {
  get: () => EMPTY,
  set: () => undefined,
  subscribe: () => () => undefined,
};

export const ShotSelectionContext = createContext<ShotSelectionStore>(NO_SELECTION);

/** One selection for the page inside it. */
export function ShotSelectionProvider({ children }: { children: ReactNode }) {
  const [store] = useState(createShotSelectionStore);
  return <ShotSelectionContext.Provider value={store}>{children}</ShotSelectionContext.Provider>;
}

/** The whole selection; for what acts on it. */
export function useShotSelection(store: ShotSelectionStore): ReadonlySet<string> {
  return useSyncExternalStore(store.subscribe, store.get);
}

const onlyOne = (selected: ReadonlySet<string>) => (selected.size === 1 ? (selected.values().next().value ?? null) : null);

/** The selected shot when exactly one is selected; growing the selection past one draws nothing more. */
export function useSingleSelectedShot(store: ShotSelectionStore): string | null {
  return useSyncExternalStore(store.subscribe, () => onlyOne(store.get()));
}

/** Whether this one shot is selected; its row draws again only when that answer changes. */
export function useShotSelected(shotId: string): boolean {
  const store = useContext(ShotSelectionContext);
  return useSyncExternalStore(store.subscribe, () => store.get().has(shotId));
}

/** How many of these shots are selected. */
export function useSelectedCount(shotIds: readonly string[]): number {
  const store = useContext(ShotSelectionContext);
  const count = useCallback(() => {
    const selected = store.get();
    let n = 0;
    for (const id of shotIds) if (selected.has(id)) n += 1;
    return n;
  }, [store, shotIds]);
  return useSyncExternalStore(store.subscribe, count);
}
