// The gear table's columns for one user and project: which show, in what order, and the custom
// columns, kept with the user's table preferences.
import { useCallback, useEffect, useMemo, useRef } from "react";

import { useTableViewConfig } from "@/features/shotlist/data/useTableViewConfig";
import {
  completedOrder,
  defaultVisibleColumns,
  GEAR_COLUMNS,
  isCustomColumn,
  orderedColumns,
  type GearCustomColumn,
  type GearDisplayOptions,
} from "../model/gearColumns";
import { customColumnKey } from "../model/gearListView";

export const CUSTOM_COLUMN_PROMPT = "Enter new custom field name:";

export function useGearColumns(projectId: string, display: GearDisplayOptions, showOwnerAddress: boolean) {
  const defaults = useMemo(() => defaultVisibleColumns(display, showOwnerAddress), [display, showOwnerAddress]);
  const { config, isLoaded, saveConfig: saveNow } = useTableViewConfig(projectId, "gear", GEAR_COLUMNS, defaults);
  // The save function is new on every render; the bar's handlers must not be.
  const latestSave = useRef(saveNow);
  useEffect(() => {
    latestSave.current = saveNow;
  });
  const saveConfig = useCallback((patch: Parameters<typeof saveNow>[0]) => latestSave.current(patch), []);
  const customColumns = useMemo(() => config.customColumns.filter(isCustomColumn), [config.customColumns]);
  const columns = useMemo(() => orderedColumns(customColumns, config.columnOrder), [customColumns, config.columnOrder]);
  const allKeys = useMemo(() => columns.map((column) => column.key), [columns]);

  // A stored order that lacks some columns (new ones since) gets them appended, once.
  const missingOrder = isLoaded ? completedOrder(config.columnOrder, allKeys) : null;
  const missingText = missingOrder?.join("\n") ?? "";
  useEffect(() => {
    if (missingText) void saveConfig({ columnOrder: missingText.split("\n") });
    // eslint-disable-next-line react-hooks/exhaustive-deps -- saves only when the missing keys change
  }, [missingText]);

  const visible = useMemo(() => new Set(["name", ...config.visibleCols]), [config.visibleCols]);
  const shown = useMemo(() => columns.filter((column) => visible.has(column.key)), [columns, visible]);

  const toggle = useCallback(
    (key: string) => {
      if (key === "name") return;
      const next = visible.has(key) ? config.visibleCols.filter((entry) => entry !== key) : [...config.visibleCols, key];
      void saveConfig({ visibleCols: next });
    },
    [config.visibleCols, saveConfig, visible],
  );
  /** Asks for a name; the new column's key, or null when the user gave none. */
  const addCustom = useCallback((): string | null => {
    const name = window.prompt(CUSTOM_COLUMN_PROMPT)?.trim();
    if (!name) return null;
    const column: GearCustomColumn = { key: customColumnKey(name, Date.now()), label: name };
    void saveConfig({
      customColumns: [...customColumns, column],
      visibleCols: [...config.visibleCols, column.key],
      columnOrder: [...(config.columnOrder.length > 0 ? config.columnOrder : allKeys), column.key],
    });
    return column.key;
  }, [allKeys, config.columnOrder, config.visibleCols, customColumns, saveConfig]);
  const deleteCustom = useCallback(
    (key: string) => {
      if (!customColumns.some((column) => column.key === key)) return;
      void saveConfig({
        customColumns: customColumns.filter((column) => column.key !== key),
        visibleCols: config.visibleCols.filter((entry) => entry !== key),
        columnOrder: config.columnOrder.filter((entry) => entry !== key),
      });
    },
    [config.columnOrder, config.visibleCols, customColumns, saveConfig],
  );
  const reorder = useCallback((order: string[]) => void saveConfig({ columnOrder: order }), [saveConfig]);
  const reset = useCallback(() => void saveConfig({ visibleCols: defaults, columnOrder: allKeys }), [allKeys, defaults, saveConfig]);
  return { columns, customColumns, visible, shown, toggle, reorder, addCustom, deleteCustom, reset };
}
