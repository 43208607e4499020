// The sections of a settings dialog, in groups, and which one is shown.
import type { ReactNode } from "react";

export interface SettingsNav {
  activeId: string;
  goTo: (id: string) => void;
}

export interface SettingsSectionItem {
  id: string;
  label: string;
  /** An icon name of the icon set. */
  icon: string;
  render: (nav: SettingsNav) => ReactNode;
}

export interface SettingsSectionGroup {
  label?: string;
  items: SettingsSectionItem[];
}

export const allItems = (groups: SettingsSectionGroup[]): SettingsSectionItem[] => groups.flatMap((group) => group.items);

/** The item the dialog opens on: the asked one, else the first. */
export function firstItemId(groups: SettingsSectionGroup[], defaultItemId?: string): string {
  return defaultItemId ?? allItems(groups)[0]?.id ?? "";
}

/** The item with the id, else the first. */
export function activeItem(groups: SettingsSectionGroup[], activeId: string): SettingsSectionItem | undefined {
  const items = allItems(groups);
  return items.find((item) => item.id === activeId) ?? items[0];
}
