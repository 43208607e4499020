// The script page's display settings and view state, kept per scope in the browser's local storage.
// Storage that cannot be read or written is ignored: the defaults apply and the page goes on.
import { useCallback, useEffect, useState } from "react";

import {
  mergeScriptSettings,
  mergeViewState,
  settingsStorageKey,
  viewStorageKey,
  type ScriptSettings,
  type ScriptViewState,
} from "../model/scriptSettings";

function readStored(key: string): unknown {
  try {
    const raw = window.localStorage.getItem(key);
    return raw ? (JSON.parse(raw) as unknown) : null;
  } catch {
    return null;
  }
}

function writeStored(key: string, value: unknown): void {
  try {
    window.localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // A full or refused storage keeps the settings for this visit only.
  }
}

export function useScriptSettings(scope: string) {
  const [settings, setSettings] = useState<ScriptSettings>(() => mergeScriptSettings(readStored(settingsStorageKey(scope))));
  useEffect(() => setSettings(mergeScriptSettings(readStored(settingsStorageKey(scope)))), [scope]);
  const update = useCallback(
    (patch: Partial<ScriptSettings>) =>
      setSettings((current) => {
        const next = mergeScriptSettings({ ...current, ...patch });
        writeStored(settingsStorageKey(scope), next);
        return next;
      }),
    [scope],
  );
  return { settings, updateSettings: update };
}

/** The view state as stored for the scope; each write merges into the stored object. */
export function readScriptViewState(scope: string, phone: boolean): ScriptViewState {
  return mergeViewState(readStored(viewStorageKey(scope)), phone);
}

export function writeScriptViewState(scope: string, patch: Partial<ScriptViewState>): void {
  const stored = readStored(viewStorageKey(scope));
  const base = stored && typeof stored === "object" && !Array.isArray(stored) ? stored : {};
  writeStored(viewStorageKey(scope), { ...base, ...patch });
}
