// Which table columns one user shows per project and tab, kept in this browser.
import { useCallback, useEffect, useMemo, useState } from "react";

import { peopleColumns, visibleColumnKeys, type PeopleColumn } from "../model/peopleColumns";
import type { PeopleTab } from "../model/peopleRows";

const storageKey = (projectId: string, tab: PeopleTab) => `reelmark-people-columns:${projectId}:${tab}`;

function readSaved(key: string): unknown {
  try {
    const raw = window.localStorage.getItem(key);
    return raw === null ? null : JSON.parse(raw);
  } catch {
    return null;
  }
}

export function usePeopleColumns(projectId: string, tab: PeopleTab, customFields: readonly { key: string; label: string }[]) {
  const key = storageKey(projectId, tab);
  const [saved, setSaved] = useState<unknown>(() => readSaved(key));
  useEffect(() => setSaved(readSaved(key)), [key]);
  const columns = useMemo(() => peopleColumns(tab, customFields), [customFields, tab]);
  const visible = useMemo(() => visibleColumnKeys(saved, columns), [columns, saved]);

  const store = useCallback(
    (next: string[] | null) => {
      setSaved(next);
      try {
        if (next === null) window.localStorage.removeItem(key);
        else window.localStorage.setItem(key, JSON.stringify(next));
      } catch {
        // The choice holds for this visit only.
      }
    },
    [key],
  );
  const toggle = useCallback(
    (column: string) => store(visible.includes(column) ? visible.filter((entry) => entry !== column) : [...visible, column]),
    [store, visible],
  );
  const reset = useCallback(() => store(null), [store]);
  // A new field's column is named before the field list has reloaded with it: keep the key as given.
  const reveal = useCallback(
    (column: string) => store([...(Array.isArray(saved) ? (saved as string[]) : visible).filter((entry) => entry !== column), column]),
    [saved, store, visible],
  );
  const hide = useCallback((column: string) => store(visible.filter((entry) => entry !== column)), [store, visible]);
  const shown: PeopleColumn[] = useMemo(() => columns.filter((column) => visible.includes(column.key)), [columns, visible]);
  return { columns, visible, shown, toggle, reset, reveal, hide };
}
