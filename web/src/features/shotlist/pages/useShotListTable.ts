// The configurable table's columns for this user and project: the stored layout with custom-field
// columns, the header's change handlers and the grid for the measured viewport. While the table is
// off its stored layout is neither read nor written.
import { useCallback, useMemo } from "react";

import { useColumnWidthDraft } from "../data/useColumnWidthDraft";
import { SHOT_TABLE_SURFACE, useTableLayoutPreferences } from "../data/useTableLayoutPreferences";
import { customColumnKey, type ShotCustomField } from "../model/customFields";
import { ACTIONS_COLUMN_KEY, SHOT_TABLE_DEFINITION, SHOT_TABLE_LABELS } from "../model/tableDefinition";
import { computeTableGeometry } from "../model/tableGeometry";

export function useShotListTable(projectId: string, fields: readonly ShotCustomField[], viewportWidth: number, enabled: boolean) {
  const extraKeys = useMemo(() => fields.map((field) => customColumnKey(field.id)), [fields]);
  const prefs = useTableLayoutPreferences(SHOT_TABLE_SURFACE, projectId, enabled, SHOT_TABLE_DEFINITION, extraKeys);
  const draft = useColumnWidthDraft(prefs.layout, prefs.save, SHOT_TABLE_DEFINITION);
  const { layout } = draft;
  const geometry = useMemo(
    () => computeTableGeometry(SHOT_TABLE_DEFINITION, layout.visibleColumns, layout.columnOrder, layout.columnWidths, viewportWidth),
    [layout, viewportWidth],
  );
  const labels = useMemo(() => {
    const map: Record<string, string> = { ...SHOT_TABLE_LABELS };
    for (const field of fields) map[customColumnKey(field.id)] = field.label;
    return map;
  }, [fields]);
  const chooserColumns = useMemo(
    () => layout.columnOrder.filter((key) => key !== ACTIONS_COLUMN_KEY).map((key) => ({ key, label: labels[key] ?? key })),
    [layout.columnOrder, labels],
  );
  const labelFor = useCallback((key: string) => labels[key] ?? key, [labels]);
  return {
    layout,
    geometry,
    handlers: draft.handlers,
    labelFor,
    chooserColumns,
    isLoaded: prefs.isLoaded,
  };
}
