// The user's own saved values of the free shot fields, kept in their preference object. Each
// write merges only the changed field's list into the stored object on the server, so values
// other pages or windows wrote meanwhile are kept.
import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox, refusePreviewWrite } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { mergeUserPreferences, userSettingsKey, useUserSettings } from "@/lib/preferences/userSettings";

export type SavedFieldOptions = Record<string, string[]>;

const PREF_KEY = "savedShotFieldOptions";

function readSaved(config: unknown): SavedFieldOptions {
  const stored = (config as Record<string, unknown> | null | undefined)?.[PREF_KEY];
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return {};
  const saved: SavedFieldOptions = {};
  for (const [field, list] of Object.entries(stored)) {
    if (Array.isArray(list)) saved[field] = list.filter((value): value is string => typeof value === "string");
  }
  return saved;
}

export function useSavedShotFieldOptions() {
  const { user } = useAuth();
  const { settings } = useUserSettings();
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const saved = useMemo(() => readSaved(settings?.shotlist_toolbar_config), [settings]);

  async function write(field: string, list: string[]): Promise<boolean> {
    if (!user) return false;
    if (isSandbox) {
      refusePreviewWrite("Saved field values");
      return false;
    }
    await mergeUserPreferences({ [PREF_KEY]: { [field]: list } });
    await client.invalidateQueries({ queryKey: userSettingsKey(user.id) });
    return true;
  }

  return {
    saved,
    async addValue(field: string, text: string) {
      const value = text.trim();
      if (value === "") return;
      const list = saved[field] ?? [];
      if (list.includes(value)) {
        toast.info("Already in your saved list");
        return;
      }
      try {
        if (await write(field, [...list, value])) toast.success("Saved to your list");
      } catch {
        toast.error("Could not save option");
      }
    },
    async removeValue(field: string, text: string) {
      try {
        await write(
          field,
          (saved[field] ?? []).filter((value) => value !== text),
        );
      } catch (error) {
        toast.error("Could not remove option");
        throw error;
      }
    },
    async renameValue(field: string, from: string, to: string) {
      const value = to.trim();
      const list = saved[field] ?? [];
      if (value === "" || value === from || !list.includes(from)) return;
      try {
        await write(field, [...new Set(list.map((entry) => (entry === from ? value : entry)))]);
      } catch (error) {
        toast.error("Could not rename option");
        throw error;
      }
    },
  };
}
