// What each item of the application menu does in the page. Picks that belong to a page, the desktop
// tabs or the updater are re-sent inside the page, where their owner takes them.
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import type { MenuId } from "@/lib/desktop/menuActions/menuIds";

export interface MenuActionEffects {
  navigate(to: string): void;
  openNewProjectWizard(): void;
  closeWindow(): void;
  openHelp(): void;
}

export const SETTINGS_PATH = "/settings";

export function menuHandlers(effects: MenuActionEffects): Record<MenuId, () => void> {
  const relay = (id: MenuId) => () => dispatchMenuAction(id);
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
