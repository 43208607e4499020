// The older per-user column configuration of a table, kept in the user's preference object under
// byProject > project > surface (the people and gear tables still use it). A save merges only
// this entry into the stored object on the server, so entries other pages wrote are kept.
import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { mergeUserPreferences, userSettingsKey, useUserSettings } from "@/lib/preferences/userSettings";
import type { JsonObject } from "@/lib/preset/projectPreset";
import { useProjectPreset } from "@/lib/preset/projectPreset";

export interface TableViewConfig {
  columnWidths: Record<string, number>;
  visibleCols: string[];
  columnOrder: string[];
  customColumns: unknown[];
  viewType: string;
}

const plainObject = (value: unknown): Record<string, unknown> | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;

export function storedViewConfig(preferences: unknown, projectId: string, surface: string): Record<string, unknown> | null {
  return plainObject(plainObject(plainObject(plainObject(preferences)?.byProject)?.[projectId])?.[surface]);
}

function withStart(start: TableViewConfig, stored: Record<string, unknown> | null): TableViewConfig {
  if (!stored) return start;
  return { ...start, ...(stored as Partial<TableViewConfig>), viewType: typeof stored.viewType === "string" ? stored.viewType : "table" };
}

export function useTableViewConfig(
  projectId: string | null,
  surface: string,
  columns: readonly { key: string }[],
  defaultVisible: readonly string[],
) {
  const { user } = useAuth();
  const client = useQueryClient();
  const sandbox = usePresetSandbox();
  const { settings, isLoading } = useUserSettings();
  const { preset } = useProjectPreset();
  const columnKeys = columns.map((column) => column.key).join("\n");
  const start = useMemo<TableViewConfig>(
    () => ({
      columnWidths: {},
      visibleCols: [...defaultVisible],
      columnOrder: columnKeys ? columnKeys.split("\n") : [],
      customColumns: [],
      viewType: "table",
    }),
    [defaultVisible, columnKeys],
  );
  const config = useMemo(() => {
    if (sandbox.isPresetSandbox) return withStart(start, plainObject(sandbox.draft.columns?.[surface]));
    if (!user || !projectId) return start;
    return withStart(
      start,
      storedViewConfig(settings?.shotlist_toolbar_config, projectId, surface) ?? plainObject(preset?.columns?.[surface]),
    );
  }, [sandbox, user, projectId, settings, preset, surface, start]);

  async function saveConfig(partial: Partial<TableViewConfig>): Promise<boolean> {
    const next = { ...config, ...partial };
    if (sandbox.isPresetSandbox) {
      const { columnWidths, visibleCols, columnOrder, customColumns } = next;
      sandbox.setColumnConfig(surface, { columnWidths, visibleCols, columnOrder, customColumns } as unknown as JsonObject);
      return true;
    }
    if (!user || !projectId) return false;
    // A merge keeps members the patch leaves out: widths dropped since are removed by name.
    const storedWidths = plainObject(storedViewConfig(settings?.shotlist_toolbar_config, projectId, surface)?.columnWidths) ?? {};
    const columnWidths: Record<string, number | null> = { ...next.columnWidths };
    for (const key of Object.keys(storedWidths)) if (!(key in columnWidths)) columnWidths[key] = null;
    try {
      await mergeUserPreferences({ byProject: { [projectId]: { [surface]: { ...next, columnWidths } } } });
      await client.invalidateQueries({ queryKey: userSettingsKey(user.id) });
      return true;
    } catch {
      toast.error("Failed to save table preferences");
      return false;
    }
  }

  return { config, isLoaded: sandbox.isPresetSandbox || !isLoading, saveConfig };
}
