// The signed-in user's quick-entry presets in this browser's local storage; every change is
// written at once, and a failed write keeps the change for this page only.
import { useCallback, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { presetStorageKey, readPresets, type QuickEntryPreset } from "../model/quickEntryPresets";

function load(key: string): QuickEntryPreset[] {
  try {
    return readPresets(localStorage.getItem(key));
  } catch {
    return readPresets(null);
  }
}

export function useQuickEntryPresets() {
  const key = presetStorageKey(useAuth().user?.id);
  const [state, setState] = useState(() => ({ key, presets: load(key) }));
  const presets = state.key === key ? state.presets : load(key);
  const change = useCallback(
    (next: QuickEntryPreset[]) => {
      setState({ key, presets: next });
      try {
        localStorage.setItem(key, JSON.stringify(next));
      } catch {
        // Storage full or refused: the presets still hold for this page.
      }
    },
    [key],
  );
  return { presets, change };
}
