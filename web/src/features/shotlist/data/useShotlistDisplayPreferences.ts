// The user's display choices for a project's shot list, kept in their preference object next to
// the other shot list preferences. A save shows at once and merges only the changed members on
// the server, so keys other pages or windows wrote meanwhile are kept.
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

export function useShotlistDisplayPreferences(projectId: string) {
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
        sandbox.setColumnConfig("shotlist", { ...(sandbox.draft.columns?.shotlist ?? {}), ...partial } as JsonObject);
        return true;
      }
      if (!user) return false;
      try {
        await mergeUserPreferences(displayPrefsPatch(projectId, partial));
        await client.invalidateQueries({ queryKey: userSettingsKey(user.id) });
        return true;
      } catch {
        toast.error(DISPLAY_SAVE_FAILED);
        return false;
      }
    },
    [sandbox, user, projectId, client],
  );

  return { prefs, isLoaded: sandbox.isPresetSandbox || !isLoading, save };
}
