// The list's view for this user and project (always the cards on a phone), and the project
// menu's entries that switch it.
import { useCallback, useEffect, useRef } from "react";

import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";
import { callsheetViewMode, callsheetViewScope, type CallsheetViewMode } from "../model/callsheetViewMode";

const MENU_ENTRIES: { mode: CallsheetViewMode; label: string; icon: string }[] = [
  { mode: "cards", label: "Cards view", icon: "layout-grid" },
  { mode: "table", label: "Table view", icon: "table" },
  { mode: "kanban", label: "Kanban view", icon: "square-kanban" },
];

export function useCallsheetView(projectId: string) {
  const isMobile = useIsMobile();
  const persisted = usePersistedViewMode({ scopeKey: callsheetViewScope(projectId), defaultValue: "cards" });
  // The bar and the menu keep the handler they were given; it must not change with each render.
  const save = useRef(persisted.setAndSave);
  useEffect(() => {
    save.current = persisted.setAndSave;
  });
  const choose = useCallback((mode: CallsheetViewMode) => save.current(mode), []);

  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    setMenuItems(
      MENU_ENTRIES.map((entry) => ({
        key: `callsheets-${entry.mode}`,
        label: entry.label,
        icon: entry.icon,
        onSelect: () => choose(entry.mode),
      })),
    );
    return () => setMenuItems([]);
  }, [choose, setMenuItems]);

  return { view: isMobile ? ("cards" as const) : callsheetViewMode(persisted.viewMode), isMobile, choose };
}
