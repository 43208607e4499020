// The list's view for this user and project (always the cards on a phone), and the project
// menu's entries that switch it.
import { useCallback, useEffect, useRef } from "react";

import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";
import { CALLSHEET_VIEWS, callsheetViewMode, callsheetViewScope, type CallsheetViewMode } from "../model/callsheetViewMode";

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
      CALLSHEET_VIEWS.map((view) => ({
        key: `callsheets-${view.mode}`,
        label: `${view.label} view`,
        icon: view.icon,
        onSelect: () => choose(view.mode),
      })),
    );
    return () => setMenuItems([]);
  }, [choose, setMenuItems]);

  return { view: isMobile ? ("cards" as const) : callsheetViewMode(persisted.viewMode), isMobile, choose };
}
