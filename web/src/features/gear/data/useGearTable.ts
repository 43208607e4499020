// The redesigned gear table's layout for this user and project: the stored layout with the custom
// columns, the header's change handlers and the grid. While the table is off its stored layout is
// neither read nor written.
import { useMemo } from "react";

import { useColumnWidthDraft } from "@/features/shotlist/data/useColumnWidthDraft";
import { useTableLayoutPreferences } from "@/features/shotlist/data/useTableLayoutPreferences";
import { ACTIONS_COLUMN_KEY } from "@/features/shotlist/model/tableDefinition";
import { computeTableGeometry } from "@/features/shotlist/model/tableGeometry";
import type { GearCustomColumn } from "../model/gearColumns";
import { GEAR_TABLE_COLUMNS, GEAR_TABLE_DEFINITION } from "../model/gearTableDefinition";

const BUILT_IN_LABELS: Readonly<Record<string, string>> = Object.fromEntries(
  GEAR_TABLE_COLUMNS.map((column) => [column.key, column.label]),
);

export function useGearTable(projectId: string, customColumns: readonly GearCustomColumn[], enabled: boolean) {
  const extraKeys = useMemo(() => customColumns.map((column) => column.key), [customColumns]);
  const prefs = useTableLayoutPreferences("gear", projectId, enabled, GEAR_TABLE_DEFINITION, extraKeys);
  const draft = useColumnWidthDraft(prefs.layout, prefs.save, GEAR_TABLE_DEFINITION);
  const { layout } = draft;
  const geometry = useMemo(
    () => computeTableGeometry(GEAR_TABLE_DEFINITION, layout.visibleColumns, layout.columnOrder, layout.columnWidths),
    [layout],
  );
  const labels = useMemo(() => {
    const map: Record<string, string> = { ...BUILT_IN_LABELS };
    for (const column of customColumns) map[column.key] = column.label;
    return map;
  }, [customColumns]);
  const chooserColumns = useMemo(
    () =>
      layout.columnOrder
        .filter((key) => key !== ACTIONS_COLUMN_KEY)
        .map((key) => ({ key, label: labels[key] ?? key, locked: key === "name" })),
    [layout.columnOrder, labels],
  );
  return { layout, geometry, handlers: draft.handlers, save: prefs.save, labelFor: (key: string) => labels[key] ?? key, chooserColumns };
}
