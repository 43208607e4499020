// The dialog's listing: scopes in their order, and within each the entries grouped by action.
import { SHORTCUT_SCOPE_ORDER, SHORTCUT_SCOPE_TITLES, type ShortcutEntry, type ShortcutScope } from "./shortcutEntry";

export interface ShortcutGroup {
  action: string;
  label: string;
  /** No key: the group is a note, not a row of key caps. */
  note: boolean;
  entries: ShortcutEntry[];
}

export interface ShortcutSection {
  scope: ShortcutScope;
  title: string;
  groups: readonly ShortcutGroup[];
}

export function shortcutSections(registry: readonly ShortcutEntry[]): ShortcutSection[] {
  return SHORTCUT_SCOPE_ORDER.flatMap((scope) => {
    const groups = new Map<string, ShortcutGroup>();
    for (const entry of registry) {
      if (entry.scope !== scope) continue;
      const group = groups.get(entry.action);
      if (group) group.entries.push(entry);
      else groups.set(entry.action, { action: entry.action, label: entry.label, note: entry.key === "", entries: [entry] });
    }
    return groups.size === 0 ? [] : [{ scope, title: SHORTCUT_SCOPE_TITLES[scope], groups: [...groups.values()] }];
  });
}
