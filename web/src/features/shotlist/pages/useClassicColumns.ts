// The classic table's column state on the page: taken once from the stored preferences, kept in
// step with the project's custom fields and the built-in columns, and saved a moment after the
// last change (the widths, visible list and order together, only when they differ from the copy
// last saved). A failed save keeps the local state and is tried again on the next change.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import {
  appliedClassicColumns,
  COLUMN_HIDDEN_NOTICE,
  COLUMNS_WITH_HIDE_NOTICE,
  defaultClassicColumns,
  reconcileClassicColumns,
  sameClassicColumns,
  withColumnHidden,
  withColumnShown,
  withColumnWidth,
  withoutColumn,
  withoutColumnWidth,
  type ClassicColumnState,
} from "../model/classicColumns";
import type { ShotlistDisplayPrefs } from "../model/displayPreferences";

export const CLASSIC_SAVE_DELAY_MS = 600;
export const SANDBOX_SAVE_DELAY_MS = 200;

export interface ClassicColumnsInput {
  prefs: ShotlistDisplayPrefs;
  isLoaded: boolean;
  save: (partial: Partial<ShotlistDisplayPrefs>) => Promise<boolean>;
  fieldIds: readonly string[];
  inSandbox: boolean;
}

export function useClassicColumns({ prefs, isLoaded, save, fieldIds, inSandbox }: ClassicColumnsInput) {
  const [columns, setColumns] = useState<ClassicColumnState | null>(null);
  const savedCopy = useRef<ClassicColumnState | null>(null);
  const latest = useRef<ClassicColumnState>(defaultClassicColumns());
  if (columns) latest.current = columns;

  // The stored lists are applied once, when they have loaded.
  useEffect(() => {
    if (!isLoaded || columns) return;
    const applied = appliedClassicColumns(prefs);
    savedCopy.current = applied;
    setColumns(applied);
  }, [isLoaded, columns, prefs]);

  const fieldKey = fieldIds.join(",");
  useEffect(() => {
    if (!columns) return;
    const next = reconcileClassicColumns(columns, fieldKey ? fieldKey.split(",") : []);
    if (next !== columns) setColumns(next);
  }, [columns, fieldKey]);

  const delay = inSandbox ? SANDBOX_SAVE_DELAY_MS : CLASSIC_SAVE_DELAY_MS;
  useEffect(() => {
    if (!columns || !savedCopy.current || sameClassicColumns(columns, savedCopy.current)) return;
    const timer = setTimeout(() => {
      void save(columns).then((ok) => {
        if (ok) savedCopy.current = columns;
      });
    }, delay);
    return () => clearTimeout(timer);
  }, [columns, delay, save]);

  const change = useCallback((update: (state: ClassicColumnState) => ClassicColumnState) => {
    setColumns((current) => update(current ?? latest.current));
  }, []);

  const handlers = useMemo(() => {
    const hide = (key: string) => {
      change((state) => withColumnHidden(state, key));
      if (COLUMNS_WITH_HIDE_NOTICE.has(key)) toast.info(COLUMN_HIDDEN_NOTICE);
    };
    return {
      onWidthChange: (key: string, width: number) => change((state) => withColumnWidth(state, key, width)),
      onResetWidth: (key: string) => change((state) => withoutColumnWidth(state, key)),
      onHide: hide,
      onToggle: (key: string) => {
        if (latest.current.visibleColumns.includes(key)) hide(key);
        else change((state) => withColumnShown(state, key));
      },
      onReorder: (order: string[]) => change((state) => ({ ...state, columnOrder: order })),
      /** Drops a deleted custom field's column and saves at once. */
      onRemoveColumn: (key: string) => {
        const next = withoutColumn(latest.current, key);
        setColumns(next);
        void save(next).then((ok) => {
          if (ok) savedCopy.current = next;
        });
      },
      onReset: () => {
        const next = defaultClassicColumns();
        setColumns(next);
        void save({ ...next, tableLayoutMode: "scroll" }).then((ok) => {
          if (ok) savedCopy.current = next;
        });
        toast("Column layout reset");
      },
    };
  }, [change, save]);

  return { columns: columns ?? latest.current, isApplied: columns !== null, handlers };
}
