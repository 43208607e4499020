// The frame's own shortcuts, on every page: the general ones, the command palette's and editing's.
// Features add theirs in their manifests.
import type { ShortcutEntry } from "./shortcutEntry";

const component = "component" as const;

export const FRAME_SHORTCUTS: readonly ShortcutEntry[] = [
  { key: "n", alt: true, label: "New project", action: "new-project", scope: "global" },
  { key: ",", alt: true, label: "Open settings", action: "open-settings", scope: "global" },
  { key: "e", alt: true, label: "Toggle edit mode", action: "toggle-edit-surface", scope: "global" },
  // The application menu's Export as PDF…: every page that exports takes it.
  { key: "s", alt: true, shift: true, label: "Export PDF", action: "export-pdf", scope: "global" },
  { key: "Escape", label: "Close panel", action: "escape", scope: "global" },
  { key: "k", meta: true, label: "Open command palette", action: "open-palette", scope: "palette", handledBy: component },
  { key: "Enter", meta: true, label: "Open result in new tab", action: "palette-open-new-tab", scope: "palette", handledBy: component },
  { key: "m", alt: true, label: "Toggle chat", action: "toggle-chat", scope: "palette", handledBy: component },
  { key: "", label: "in:<page> scopes the search", action: "palette-scope-hint", scope: "palette", displayOnly: true },
  { key: "?", label: "Show keyboard shortcuts", action: "show-shortcuts", scope: "global", handledBy: component },
  { key: "/", meta: true, label: "Show keyboard shortcuts", action: "show-shortcuts", scope: "global", handledBy: component },
  { key: "z", meta: true, label: "Undo", action: "undo", scope: "editing", displayOnly: true },
  { key: "z", meta: true, shift: true, label: "Redo", action: "redo", scope: "editing", displayOnly: true },
];
