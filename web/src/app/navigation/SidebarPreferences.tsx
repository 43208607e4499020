// The user's sidebar arrangement: a local copy for instant start-up, the backend row for every
// device. Writes are not reported; the state and the local copy keep the new value.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { readKey, writeKey } from "@/lib/auth/authStorage";
import { supabase } from "@/lib/backend/supabase";
import {
  DEFAULT_SIDEBAR_ITEMS,
  normaliseSidebarItems,
  reorderSidebarItems,
  toggleSidebarItem,
  validShortcutAction,
  type PlusButtonAction,
  type SidebarItem,
} from "./sidebarItems";

const ITEMS_KEY = "reelmark-sidebar-items";
const SHORTCUT_KEY = "reelmark-sidebar-shortcut";

export interface SidebarPreferences {
  items: readonly SidebarItem[];
  dashboardItems: readonly SidebarItem[];
  projectItems: readonly SidebarItem[];
  reorderItems: (ids: readonly string[]) => void;
  toggleItemVisibility: (id: string) => void;
  shortcutAction: PlusButtonAction;
  setShortcutAction: (action: PlusButtonAction) => void;
}

function localItems(): SidebarItem[] | null {
  const raw = readKey("local", ITEMS_KEY);
  if (raw === null) return null;
  try {
    return normaliseSidebarItems(JSON.parse(raw));
  } catch {
    return null;
  }
}

function withGroups(items: readonly SidebarItem[]) {
  return {
    items,
    dashboardItems: items.filter((item) => item.group === "dashboard"),
    projectItems: items.filter((item) => item.group === "project"),
  };
}

const noop = () => {};
const DEFAULTS: SidebarPreferences = {
  ...withGroups(DEFAULT_SIDEBAR_ITEMS),
  reorderItems: noop,
  toggleItemVisibility: noop,
  shortcutAction: "new-project",
  setShortcutAction: noop,
};

const SidebarPreferencesContext = createContext<SidebarPreferences | null>(null);

export function SidebarPreferencesProvider({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id;
  const [items, setItems] = useState<readonly SidebarItem[]>(() => localItems() ?? DEFAULT_SIDEBAR_ITEMS);
  const [shortcutAction, setAction] = useState<PlusButtonAction>(() => validShortcutAction(readKey("local", SHORTCUT_KEY)));

  useEffect(() => {
    if (!userId) {
      setItems(DEFAULT_SIDEBAR_ITEMS);
      setAction("new-project");
      return;
    }
    let cancelled = false;
    void (async () => {
      const { data, error } = await supabase
        .from("sidebar_preferences")
        .select("items, shortcut_action")
        .eq("user_id", userId)
        .maybeSingle();
      if (cancelled || error) return;
      const row = data as { items?: unknown; shortcut_action?: unknown } | null;
      const next = normaliseSidebarItems(row?.items) ?? [...DEFAULT_SIDEBAR_ITEMS];
      const action = validShortcutAction(row?.shortcut_action);
      setItems(next);
      setAction(action);
      writeKey("local", ITEMS_KEY, JSON.stringify(next));
      writeKey("local", SHORTCUT_KEY, action);
    })();
    return () => {
      cancelled = true;
    };
  }, [userId]);

  const store = useCallback(
    (nextItems: readonly SidebarItem[], action: PlusButtonAction) => {
      setItems(nextItems);
      setAction(action);
      writeKey("local", ITEMS_KEY, JSON.stringify(nextItems));
      writeKey("local", SHORTCUT_KEY, action);
      if (!userId) return;
      void supabase
        .from("sidebar_preferences")
        .upsert(
          { user_id: userId, items: nextItems, shortcut_action: action, updated_at: new Date().toISOString() },
          { onConflict: "user_id" },
        )
        .then(({ error }) => {
          if (error) console.warn("[sidebar] preferences not saved", error.message);
        });
    },
    [userId],
  );

  const value = useMemo<SidebarPreferences>(
    () => ({
      ...withGroups(items),
      shortcutAction,
      reorderItems: (ids) => store(reorderSidebarItems(items, ids), shortcutAction),
      toggleItemVisibility: (id) => store(toggleSidebarItem(items, id), shortcutAction),
      setShortcutAction: (action) => store(items, action),
    }),
    [items, shortcutAction, store],
  );
  return <SidebarPreferencesContext.Provider value={value}>{children}</SidebarPreferencesContext.Provider>;
}

export function useSidebarPreferences(): SidebarPreferences {
  return useContext(SidebarPreferencesContext) ?? DEFAULTS;
}
