// Page width or full width, remembered per user and document: on this device at once and across
// devices in the user's preferences. A preference write merges into the stored object on the
// server, so keys other pages wrote meanwhile survive, and the writes go out one after another.
import { useCallback, useEffect, useRef, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { fetchUserSettings, mergeUserPreferences } from "@/lib/preferences/userSettings";
import type { PageMode } from "../model/pageZoom";

const SAVE_DEBOUNCE_MS = 150;
const isMode = (value: unknown): value is PageMode => value === "page" || value === "full";
const storageKey = (userId: string, documentId: string) => `reelmark-document-page-mode-${userId}-${documentId}`;

function readLocal(key: string | null): PageMode {
  try {
    const stored = key ? localStorage.getItem(key) : null;
    return isMode(stored) ? stored : "page";
  } catch {
    return "page";
  }
}

function writeLocal(key: string, mode: PageMode) {
  try {
    localStorage.setItem(key, mode);
  } catch {
    // The mode then lasts for this visit only.
  }
}

function storedMode(config: unknown, documentId: string): PageMode | null {
  const prefs = (config as { documentViewPrefs?: Record<string, { pageMode?: unknown }> } | null)?.documentViewPrefs;
  const mode = prefs?.[documentId]?.pageMode;
  return isMode(mode) ? mode : null;
}

let saves: Promise<unknown> = Promise.resolve();

export function useDocumentPageMode(documentId: string) {
  const userId = useAuth().user?.id ?? null;
  const key = userId ? storageKey(userId, documentId) : null;
  const [pageMode, setMode] = useState<PageMode>(() => readLocal(key));
  const [isLoaded, setLoaded] = useState(userId === null);
  const changed = useRef(false);
  const pending = useRef<{ timer: ReturnType<typeof setTimeout>; mode: PageMode } | null>(null);

  useEffect(() => {
    if (!userId || !key) return;
    let live = true;
    changed.current = false;
    fetchUserSettings(userId).then(
      (row) => {
        if (!live) return;
        const mode = storedMode(row?.shotlist_toolbar_config, documentId);
        if (mode && !changed.current) {
          setMode(mode);
          writeLocal(key, mode);
        }
        setLoaded(true);
      },
      () => live && setLoaded(true),
    );
    return () => {
      live = false;
    };
  }, [userId, key, documentId]);

  const save = useCallback(
    (mode: PageMode) => {
      saves = saves.then(() => mergeUserPreferences({ documentViewPrefs: { [documentId]: { pageMode: mode } } })).catch(() => undefined);
    },
    [documentId],
  );

  useEffect(
    () => () => {
      const due = pending.current;
      if (!due) return;
      clearTimeout(due.timer);
      save(due.mode);
    },
    [save],
  );

  const setPageMode = useCallback(
    (mode: PageMode) => {
      changed.current = true;
      setMode(mode);
      if (!key) return;
      writeLocal(key, mode);
      if (pending.current) clearTimeout(pending.current.timer);
      pending.current = {
        mode,
        timer: setTimeout(() => {
          pending.current = null;
          save(mode);
        }, SAVE_DEBOUNCE_MS),
      };
    },
    [key, save],
  );

  return { pageMode, setPageMode, isLoaded };
}
