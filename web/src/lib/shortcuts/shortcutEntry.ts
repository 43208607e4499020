// A keyboard shortcut as the shortcut table holds it, the table's scopes in the dialog's order
// and their titles.

export type ShortcutScope =
  | "global"
  | "palette"
  | "editing"
  | "shotlist"
  | "people"
  | "gear"
  | "callsheets"
  | "project"
  | "dashboard"
  | "script-editor"
  | "whiteboard";

export interface ShortcutEntry {
  /** A character or a key name ("Escape", "Enter", "Tab"); empty for a note. */
  key: string;
  /** Ctrl, or Cmd on Apple systems. */
  meta?: boolean;
  alt?: boolean;
  shift?: boolean;
  label: string;
  action: string;
  scope: ShortcutScope;
  /** Listed in the dialog, never matched. */
  displayOnly?: boolean;
  /** Matched by the component that owns the action, not by the page hook. */
  handledBy?: "component";
}

export const SHORTCUT_SCOPE_ORDER: readonly ShortcutScope[] = [
  "global",
  "palette",
  "editing",
  "shotlist",
  "people",
  "gear",
  "callsheets",
  "project",
  "dashboard",
  "script-editor",
  "whiteboard",
];

export const SHORTCUT_SCOPE_TITLES: Readonly<Record<ShortcutScope, string>> = {
  global: "General",
  palette: "Command Palette",
  editing: "Editing",
  shotlist: "Shot List",
  people: "Cast and Crew",
  gear: "Gear",
  callsheets: "Call Sheets",
  project: "Project Overview",
  dashboard: "Dashboard",
  "script-editor": "Script Editor",
  whiteboard: "Whiteboard",
};

export function firstEntryIn(table: readonly ShortcutEntry[], action: string): ShortcutEntry | undefined {
  return table.find((entry) => entry.action === action);
}
