// Every keyboard shortcut of the signed-in application, in matching and listing order.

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

const component = "component" as const;

function scriptElement(digit: string, label: string, action: string): ShortcutEntry {
  return { key: digit, alt: true, label: `Element: ${label}`, action, scope: "script-editor", displayOnly: true };
}

function whiteboardTool(key: string, label: string, action: string): ShortcutEntry {
  return { key, label, action, scope: "whiteboard", displayOnly: true };
}

export const shortcutRegistry: readonly ShortcutEntry[] = [
  { key: "n", alt: true, label: "New project", action: "new-project", scope: "global" },
  { key: ",", alt: true, label: "Open settings", action: "open-settings", scope: "global" },
  { key: "e", alt: true, label: "Toggle edit mode", action: "toggle-edit-surface", scope: "global" },
  { key: "Escape", label: "Close panel", action: "escape", scope: "global" },
  { key: "k", meta: true, label: "Open command palette", action: "open-palette", scope: "palette", handledBy: component },
  { key: "Enter", meta: true, label: "Open result in new tab", action: "palette-open-new-tab", scope: "palette", handledBy: component },
  { key: "m", alt: true, label: "Toggle chat", action: "toggle-chat", scope: "palette", handledBy: component },
  { key: "", label: "in:<page> scopes the search", action: "palette-scope-hint", scope: "palette", displayOnly: true },
  { key: "?", label: "Show keyboard shortcuts", action: "show-shortcuts", scope: "global", handledBy: component },
  { key: "/", meta: true, label: "Show keyboard shortcuts", action: "show-shortcuts", scope: "global", handledBy: component },
  { key: "\\", alt: true, label: "Toggle script dock", action: "toggle-script-dock", scope: "shotlist" },
  { key: "a", alt: true, shift: true, label: "New scene", action: "new-scene", scope: "shotlist" },
  { key: "t", alt: true, shift: true, label: "New shot", action: "new-shot", scope: "shotlist" },
  { key: "s", alt: true, shift: true, label: "Export PDF", action: "export-pdf", scope: "shotlist" },
  { key: "c", alt: true, shift: true, label: "New cast member", action: "new-cast", scope: "people" },
  { key: "r", alt: true, shift: true, label: "New crew member", action: "new-crew", scope: "people" },
  { key: "g", alt: true, shift: true, label: "New gear item", action: "new-gear", scope: "gear" },
  { key: "z", meta: true, label: "Undo", action: "undo", scope: "editing", displayOnly: true },
  { key: "z", meta: true, shift: true, label: "Redo", action: "redo", scope: "editing", displayOnly: true },
  scriptElement("1", "Scene Heading", "se-scene"),
  scriptElement("2", "Action", "se-action"),
  scriptElement("3", "Character", "se-character"),
  scriptElement("4", "Dialogue", "se-dialogue"),
  scriptElement("5", "Parenthetical", "se-paren"),
  scriptElement("6", "Transition", "se-transition"),
  scriptElement("7", "Shot", "se-shot"),
  { key: "/", alt: true, label: "Open element picker", action: "se-picker", scope: "script-editor", displayOnly: true },
  {
    key: "a",
    meta: true,
    label: "Select line, press again for whole script",
    action: "se-select-line",
    scope: "script-editor",
    displayOnly: true,
  },
  {
    key: "a",
    alt: true,
    label: "Select line, press again for whole script",
    action: "se-select-line-alt",
    scope: "script-editor",
    displayOnly: true,
  },
  { key: "Tab", label: "Next element type", action: "se-next", scope: "script-editor", displayOnly: true },
  { key: "Tab", shift: true, label: "Previous element type", action: "se-prev", scope: "script-editor", displayOnly: true },
  whiteboardTool("V", "Select tool", "wb-select"),
  whiteboardTool("H", "Hand tool", "wb-hand"),
  whiteboardTool("P", "Pencil", "wb-pencil"),
  whiteboardTool("T", "Text", "wb-text"),
  whiteboardTool("A", "Arrow", "wb-arrow"),
  whiteboardTool("R", "Rectangle", "wb-rect"),
  whiteboardTool("O", "Ellipse", "wb-ellipse"),
  whiteboardTool("C", "Connector", "wb-connector"),
  whiteboardTool("N", "Note", "wb-note"),
  whiteboardTool("F", "Toggle objects drawer", "wb-objects"),
];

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

export function firstEntryFor(action: string): ShortcutEntry | undefined {
  return shortcutRegistry.find((entry) => entry.action === action);
}
