// The user's display and classic column choices for a project's shot list, kept in their
// preference object next to the other shot list preferences. A save shows at once and merges only
// the changed members on the server, so keys other pages or windows wrote meanwhile are kept.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo, useState } from "react";
import { toast } from "sonner";

import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { mergeUserPreferences, userSettingsKey, useUserSettings } from "@/lib/preferences/userSettings";
import type { JsonObject } from "@/lib/preset/projectPreset";
import { useProjectPreset } from "@/lib/preset/projectPreset";
import { displayPrefsPatch, readDisplayPrefs, type ShotlistDisplayPrefs } from "../model/displayPreferences";

export const DISPLAY_SAVE_FAILED = "Failed to save column preferences";

// A merge patch keeps members it leaves out, so widths dropped since are removed by name.
function widthsPatch(stored: Record<string, number>, next: Record<string, number>): Record<string, number | null> {
  const patch: Record<string, number | null> = { ...next };
  for (const key of Object.keys(stored)) if (!(key in next)) patch[key] = null;
  return patch;
}

export function useShotlistColumnPreferences(projectId: string) {
  const { user } = useAuth();
  const client = useQueryClient();
  const sandbox = usePresetSandbox();
  const { settings, isLoading } = useUserSettings();
  const { preset } = useProjectPreset();
  const [pending, setPending] = useState<Partial<ShotlistDisplayPrefs>>({});
  const stored = useMemo(
    () =>
      sandbox.isPresetSandbox
        ? readDisplayPrefs(null, projectId, sandbox.draft.columns?.shotlist)
        : readDisplayPrefs(settings?.shotlist_toolbar_config, projectId, preset?.columns?.shotlist),
    [sandbox, settings, preset, projectId],
  );
  const prefs = useMemo(() => ({ ...stored, ...pending }), [stored, pending]);

  const save = useCallback(
    async (partial: Partial<ShotlistDisplayPrefs>): Promise<boolean> => {
      setPending((current) => ({ ...current, ...partial }));
      if (sandbox.isPresetSandbox) {
        // The sandbox's working copy names the visible list visibleCols.
        const { visibleColumns, ...rest } = partial;
        const entry = { ...(sandbox.draft.columns?.shotlist ?? {}), ...rest, ...(visibleColumns ? { visibleCols: visibleColumns } : {}) };
        sandbox.setColumnConfig("shotlist", entry as JsonObject);
        return true;
      }
      if (!user) return false;
      const patch = partial.columnWidths ? { ...partial, columnWidths: widthsPatch(stored.columnWidths, partial.columnWidths) } : partial;
      try {
        await mergeUserPreferences(displayPrefsPatch(projectId, patch));
        await client.invalidateQueries({ queryKey: userSettingsKey(user.id) });
        return true;
      } catch {
        toast.error(DISPLAY_SAVE_FAILED);
        return false;
      }
    },
    [sandbox, user, projectId, client, stored.columnWidths],
  );

  return { prefs, isLoaded: sandbox.isPresetSandbox || !user || !isLoading, save };
}
