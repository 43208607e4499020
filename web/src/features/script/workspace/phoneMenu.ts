// The phone layout's overflow menu, in its order: the lock and the raw-text switch for editors,
// search and export for everyone, import and the library for editors of an unlocked script.
import type { MobileToolbarAction } from "@/components/primitives/mobile/MobileToolbarOverflow";

export interface PhoneMenuOptions {
  canEdit: boolean;
  locked: boolean;
  rawMode: boolean;
  onToggleLock: () => void;
  onToggleRaw: () => void;
  onSearch: () => void;
  onExport: () => void;
  onImport: () => void;
  onLibrary: () => void;
}

export function phoneMenuActions(options: PhoneMenuOptions): MobileToolbarAction[] {
  const { canEdit, locked, rawMode } = options;
  const open = canEdit && !locked;
  const actions: MobileToolbarAction[] = [];
  if (canEdit)
    actions.push({
      label: locked ? "Unlock script" : "Lock for shooting",
      icon: locked ? "lock-open" : "lock",
      onClick: options.onToggleLock,
    });
  if (open) actions.push({ label: rawMode ? "Block editor" : "Raw text", icon: "file-text", onClick: options.onToggleRaw });
  actions.push({ label: "Search", icon: "search", onClick: options.onSearch });
  actions.push({ label: "Export", icon: "download", onClick: options.onExport });
  if (open) {
    actions.push({ label: "Import file", icon: "upload", onClick: options.onImport });
    actions.push({ label: "Script library", icon: "book-open", onClick: options.onLibrary });
  }
  return actions;
}
