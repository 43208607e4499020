// A user's stored column layout of one table in a project. Saves show at once and are written one
// after another, so a later layout never loses to an earlier write that finishes late.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo, useRef } from "react";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { TableDefinition } from "../model/tableDefinition";
import { defaultTableLayout, normaliseTableLayout, type StoredLayout, type TableLayout } from "../model/tableLayout";

export const SHOT_TABLE_SURFACE = "shotlist";
export const LAYOUT_SAVE_FAILED = "Could not save the column layout";

interface StoredRow {
  visible_columns: unknown;
  column_widths: unknown;
  column_order: unknown;
  surfaces: unknown;
}

const plainObject = (value: unknown): Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

function storedLayoutOf(row: StoredRow | null, surface: string): StoredLayout | null {
  if (!row) return null;
  const source =
    surface === SHOT_TABLE_SURFACE ? (row as unknown as Record<string, unknown>) : plainObject(plainObject(row.surfaces)[surface]);
  return { visibleColumns: source.visible_columns, columnWidths: source.column_widths, columnOrder: source.column_order };
}

const toColumns = (layout: TableLayout) => ({
  visible_columns: layout.visibleColumns,
  column_widths: layout.columnWidths,
  column_order: layout.columnOrder,
});

export function useTableLayoutPreferences(
  surface: string,
  projectId: string | null,
  enabled: boolean,
  definition: TableDefinition,
  extraKeys: readonly string[] = [],
) {
  const { user } = useAuth();
  const userId = user?.id ?? null;
  const client = useQueryClient();
  const active = enabled && !!userId && !!projectId;
  const key = useMemo(() => ["shotlist_layouts", userId, projectId, surface] as const, [userId, projectId, surface]);
  const query = useQuery({
    queryKey: key,
    enabled: active,
    queryFn: async (): Promise<StoredRow | null> => {
      const { data, error } = await supabase
        .from("shotlist_layouts")
        .select("visible_columns, column_widths, column_order, surfaces")
        .eq("user_id", userId as string)
        .eq("project_id", projectId as string)
        .maybeSingle();
      if (error) throw new Error(error.message);
      return (data as StoredRow | null) ?? null;
    },
  });
  const extraText = extraKeys.join("\n");
  const layout = useMemo(
    () =>
      query.data
        ? normaliseTableLayout(definition, storedLayoutOf(query.data, surface), extraText ? extraText.split("\n") : [])
        : defaultTableLayout(definition),
    [query.data, definition, surface, extraText],
  );
  const latest = useRef(layout);
  latest.current = layout;
  const queue = useRef<Promise<unknown>>(Promise.resolve());
  const saveCount = useRef(0);

  const save = useCallback(
    (partial: Partial<TableLayout>) => {
      if (!active) return;
      const next: TableLayout = { ...latest.current, ...partial };
      latest.current = next;
      const previousRow = client.getQueryData<StoredRow | null>(key) ?? null;
      const surfaces = { ...plainObject(previousRow?.surfaces) };
      if (surface !== SHOT_TABLE_SURFACE) surfaces[surface] = toColumns(next);
      const row: StoredRow =
        surface === SHOT_TABLE_SURFACE
          ? { ...toColumns(next), surfaces: previousRow?.surfaces ?? {} }
          : {
              visible_columns: previousRow?.visible_columns ?? null,
              column_widths: previousRow?.column_widths ?? null,
              column_order: previousRow?.column_order ?? null,
              surfaces,
            };
      void client.cancelQueries({ queryKey: key });
      client.setQueryData(key, row);
      const number = ++saveCount.current;
      const write = async () => {
        const values: Record<string, unknown> =
          surface === SHOT_TABLE_SURFACE
            ? { user_id: userId, project_id: projectId, ...toColumns(next) }
            : { user_id: userId, project_id: projectId, surfaces };
        const { error } = await supabase.from("shotlist_layouts").upsert(values, { onConflict: "user_id,project_id" });
        if (!error) return;
        console.error("[shotlist] layout write failed:", error.message);
        if (number === saveCount.current) {
          toast.error(LAYOUT_SAVE_FAILED, { description: error.message });
          void client.invalidateQueries({ queryKey: key });
        }
      };
      queue.current = queue.current.then(write, write);
    },
    [active, client, key, surface, userId, projectId],
  );

  return { layout, isLoaded: !active || query.isFetched || query.isError, save };
}
