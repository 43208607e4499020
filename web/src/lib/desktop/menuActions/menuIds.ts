// The ids of the shell's application menu, as a pick of one arrives in the shell's `menu-action`.
export const MENU_IDS = [
  "new-project",
  "new-scene",
  "new-shot",
  "new-cast",
  "new-crew",
  "new-gear",
  "export-pdf",
  "close-tab",
  "close-window",
  "preferences",
  "check-for-updates",
  "toggle-script-dock",
  "toggle-chat",
  "open-help",
  "show-shortcuts",
] as const;

export type MenuId = (typeof MENU_IDS)[number];

/** The shell's event that carries a pick of the application menu. */
export const SHELL_MENU_ACTION_EVENT = "menu-action";
