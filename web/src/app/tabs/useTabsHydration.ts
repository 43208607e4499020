// Loads the signed-in user's stored tabs under what was already visited, checks the stored
// documents' homes against the backend, and writes every later change 300 ms after it settles.
import { useEffect, useRef, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { listDocumentScopes } from "./data/documentReads";
import { loadDesktopTabs, saveDesktopTabs } from "./model/persist";
import type { DesktopTabsState } from "./model/state";
import type { TabsEngine } from "./DesktopTabsProvider";

const SAVE_DELAY_MS = 300;

export interface HydrationStatus {
  /** The user the state was last loaded for; null before the first load. */
  hydratedFor: string | null;
  /** Grows with every load; effects that must rerun after one watch it. */
  count: number;
  scopeCheckDone: boolean;
  /** Documents whose home a visit or notice has told since the last load. */
  verified: Set<string>;
}

function documentIds(state: DesktopTabsState): string[] {
  const ids = new Set(Object.keys(state.workspaceDocs));
  for (const docs of Object.values(state.docs)) for (const id of Object.keys(docs)) ids.add(id);
  return [...ids];
}

export function useTabsHydration(engine: TabsEngine): HydrationStatus {
  const userId = useAuth().user?.id ?? null;
  const [status, setStatus] = useState<Omit<HydrationStatus, "verified">>({ hydratedFor: null, count: 0, scopeCheckDone: false });
  const verified = useRef(new Set<string>()).current;
  const lastUser = useRef<string | null>(null);
  const currentUser = useRef(userId);
  currentUser.current = userId;
  const { enabled, dispatch, stateRef } = engine;

  useEffect(() => {
    if (!enabled || userId === null) return;
    const switched = lastUser.current !== null && lastUser.current !== userId;
    lastUser.current = userId;
    const stored = loadDesktopTabs(userId);
    dispatch({ type: "hydrate", state: stored, replace: switched });
    const ids = documentIds(stored);
    setStatus((old) => ({ hydratedFor: userId, count: old.count + 1, scopeCheckDone: ids.length === 0 }));
    if (ids.length === 0) return;
    verified.clear();
    const finish = () => {
      if (currentUser.current === userId) setStatus((old) => ({ ...old, scopeCheckDone: true }));
    };
    listDocumentScopes(ids).then(
      (rows) => {
        if (currentUser.current !== userId) return;
        dispatch({
          type: "reconcileScopes",
          checked: ids.filter((id) => !verified.has(id)),
          scopes: rows.filter((row) => !verified.has(row.id)),
        });
        finish();
      },
      // Without the check the stored tabs stay as they were; each is verified when visited.
      finish,
    );
  }, [enabled, userId, dispatch, verified]);

  const state = stateRef.current;
  const writable = enabled && userId !== null && status.hydratedFor === userId;
  useEffect(() => {
    if (!writable || userId === null) return;
    const timer = window.setTimeout(() => saveDesktopTabs(userId, state), SAVE_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [writable, userId, state]);

  return { ...status, verified };
}
