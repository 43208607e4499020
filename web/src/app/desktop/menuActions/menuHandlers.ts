// What each item of the application menu does in the page. Picks that belong to a page, the desktop
// tabs or the updater are re-sent inside the page, where their owner takes them; a page's pick
// that nothing on screen takes says where it works.
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import type { MenuId } from "@/lib/desktop/menuActions/menuIds";

export interface MenuActionEffects {
  navigate(to: string): void;
  openNewProjectWizard(): void;
  closeWindow(): void;
  openHelp(): void;
  /** Tells the user something in a short note (a toast). */
  tell(text: string): void;
}

// Why a pick that belongs to a page did nothing: no page that takes it is showing.
const NOT_HERE: Partial<Record<MenuId, string>> = {
  "new-scene": "New Scene works on a project's Shot List: open it to add a scene.",
  "new-shot": "New Shot works on a project's Shot List: open it to add a shot.",
  "new-cast": "New Cast Member works on a project's Cast & Crew page: open it to add someone.",
  "new-crew": "New Crew Member works on a project's Cast & Crew page: open it to add someone.",
  "new-gear": "New Gear Item works on a project's Gear page, for members who may edit it.",
  "export-pdf": "This page has nothing to export as PDF.",
  "toggle-script-dock": "The script dock is part of a project's Shot List: open it to show the script beside the shots.",
};

export const SETTINGS_PATH = "/settings";

export function menuHandlers(effects: MenuActionEffects): Record<MenuId, () => void> {
  const relay = (id: MenuId) => () => {
    const reason = NOT_HERE[id];
    if (!dispatchMenuAction(id) && reason !== undefined) effects.tell(reason);
  };
  return {
    preferences: () => effects.navigate(SETTINGS_PATH),
    "check-for-updates": relay("check-for-updates"),
    "new-project": () => effects.openNewProjectWizard(),
    "new-scene": relay("new-scene"),
    "new-shot": relay("new-shot"),
    "new-cast": relay("new-cast"),
    "new-crew": relay("new-crew"),
    "new-gear": relay("new-gear"),
    "export-pdf": relay("export-pdf"),
    "close-tab": relay("close-tab"),
    "close-window": () => effects.closeWindow(),
    "toggle-script-dock": relay("toggle-script-dock"),
    "toggle-chat": relay("toggle-chat"),
    "open-help": () => effects.openHelp(),
    "show-shortcuts": relay("show-shortcuts"),
  };
}
