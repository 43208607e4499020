// The tab keys of the desktop shell, on the window in the capture phase so they act wherever the
// focus is, and the application menu's Close Tab.
import { useEffect, useRef } from "react";

import { isDesktop } from "@/lib/host/host";
import { desktopBridge, WINDOW_COMMANDS } from "@/lib/desktop/desktopBridge";
import { onMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { detectPlatform, type Platform } from "../providers/platform";
import { groupIds } from "./model/state";
import type { TabsEngine } from "./DesktopTabsProvider";

export type TabKeyCommand =
  | { kind: "close-window" }
  | { kind: "open-picker" }
  | { kind: "close-current" }
  | { kind: "toggle-split" }
  | { kind: "open-group"; index: number };

type KeyFacts = Pick<KeyboardEvent, "code" | "ctrlKey" | "metaKey" | "altKey" | "shiftKey">;

/** The primary modifier is Ctrl on Windows and Linux and Cmd elsewhere, with the other one up. */
export function tabKeyCommand(event: KeyFacts, platform: Platform): TabKeyCommand | null {
  const ctrlPlatform = platform === "windows" || platform === "linux";
  const primary = ctrlPlatform ? event.ctrlKey && !event.metaKey : event.metaKey && !event.ctrlKey;
  if (!primary || event.altKey) return null;
  if (event.shiftKey) return ctrlPlatform && event.code === "KeyW" ? { kind: "close-window" } : null;
  if (event.code === "KeyT") return { kind: "open-picker" };
  if (event.code === "KeyW") return { kind: "close-current" };
  if (event.code === "Backslash") return { kind: "toggle-split" };
  const digit = /^Digit([1-9])$/.exec(event.code);
  return digit ? { kind: "open-group", index: Number(digit[1]) } : null;
}

export function useDesktopTabKeys(engine: TabsEngine, setPickerOpen: (open: boolean) => void): void {
  const latest = useRef({ engine, setPickerOpen });
  latest.current = { engine, setPickerOpen };
  const installed = engine.enabled && isDesktop();

  useEffect(() => {
    if (!installed) return;
    const platform = detectPlatform();
    const onKey = (event: KeyboardEvent) => {
      const command = tabKeyCommand(event, platform);
      if (!command) return;
      const { engine: current, setPickerOpen: openPicker } = latest.current;
      const { actions, stateRef } = current;
      switch (command.kind) {
        case "close-window":
          desktopBridge()
            ?.invoke(WINDOW_COMMANDS.close)
            .catch(() => undefined);
          break;
        case "open-picker":
          openPicker(true);
          break;
        case "close-current":
          actions.closeCurrent();
          break;
        case "toggle-split": {
          const projectId = actions.currentProjectId();
          // Without a project the key belongs to whatever else wants it.
          if (projectId === null) return;
          actions.toggleSplit(projectId);
          break;
        }
        case "open-group": {
          const state = stateRef.current;
          const groups = groupIds(state);
          const hasDocuments = Object.keys(state.workspaceDocs).length > 0;
          if (hasDocuments && command.index === 1) actions.openWorkspaceGroup();
          else {
            const projectId = groups[command.index - (hasDocuments ? 2 : 1)];
            if (projectId !== undefined) actions.openProject(projectId);
          }
          break;
        }
      }
      event.preventDefault();
    };
    window.addEventListener("keydown", onKey, true);
    const stopMenu = onMenuAction("close-tab", () => latest.current.engine.actions.closeCurrent());
    return () => {
      window.removeEventListener("keydown", onKey, true);
      stopMenu();
    };
  }, [installed]);
}
