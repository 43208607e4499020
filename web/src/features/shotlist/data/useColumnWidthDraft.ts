// Column changes of a table header: widths of a resize in progress are drawn at once and saved
// 500 ms after the last change; every other change is saved at once.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { ACTIONS_COLUMN_KEY, type TableDefinition } from "../model/tableDefinition";
import { columnMinWidth, defaultTableLayout, toggleColumn, type TableLayout } from "../model/tableLayout";

export const WIDTH_SAVE_DELAY_MS = 500;

export function useColumnWidthDraft(layout: TableLayout, save: (partial: Partial<TableLayout>) => void, definition: TableDefinition) {
  const [pending, setPending] = useState<Record<string, number> | null>(null);
  const latest = useRef(layout);
  latest.current = layout;
  const pendingRef = useRef<Record<string, number> | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const dropPending = useCallback(() => {
    clearTimeout(timer.current);
    pendingRef.current = null;
    setPending(null);
  }, []);
  useEffect(() => () => clearTimeout(timer.current), []);

  const handlers = useMemo(
    () => ({
      onColumnWidthChange(key: string, width: number) {
        const widths = { ...(pendingRef.current ?? latest.current.columnWidths), [key]: Math.max(width, columnMinWidth(definition, key)) };
        pendingRef.current = widths;
        setPending(widths);
        clearTimeout(timer.current);
        timer.current = setTimeout(() => {
          const toSave = pendingRef.current;
          dropPending();
          if (toSave) save({ columnWidths: toSave });
        }, WIDTH_SAVE_DELAY_MS);
      },
      onResetColumnWidth(key: string) {
        dropPending();
        const { [key]: _removed, ...rest } = latest.current.columnWidths;
        save({ columnWidths: rest });
      },
      onHideColumn(key: string) {
        save({ visibleColumns: latest.current.visibleColumns.filter((k) => k !== key || k === ACTIONS_COLUMN_KEY) });
      },
      onToggleColumn(key: string) {
        save({ visibleColumns: toggleColumn(latest.current.visibleColumns, key) });
      },
      onColumnsChange(keys: string[]) {
        save({ visibleColumns: keys });
      },
      onReorderColumns(keys: string[]) {
        save({ columnOrder: [...keys.filter((k) => k !== ACTIONS_COLUMN_KEY), ACTIONS_COLUMN_KEY] });
      },
      onResetLayout() {
        dropPending();
        save(defaultTableLayout(definition));
        toast("Column layout reset");
      },
    }),
    [definition, dropPending, save],
  );

  const drawn = useMemo(() => (pending ? { ...layout, columnWidths: pending } : layout), [layout, pending]);
  const toolbarColumns = useMemo(
    () => ({
      visible: layout.visibleColumns.filter((k) => k !== ACTIONS_COLUMN_KEY),
      order: layout.columnOrder.filter((k) => k !== ACTIONS_COLUMN_KEY),
    }),
    [layout],
  );
  return { layout: drawn, handlers, toolbarColumns };
}
