// Which settings tabs a user sees and which one the address opens; no React here, so the rules
// are tested as plain tables.

export type SettingsGroup = "Personal" | "Account" | "Workspace";

/** What a tab's visibility depends on. */
export interface TabContext {
  layoutSandbox: boolean;
  organisationWorkspace: boolean;
  ownsWorkspace: boolean;
}

export type TabCondition = "always" | "layout-sandbox" | "organisation" | "owned-organisation";

export interface TabEntry<Id extends string = string> {
  id: Id;
  group: SettingsGroup;
  shownWhen: TabCondition;
}

export const SETTINGS_GROUPS: readonly SettingsGroup[] = ["Personal", "Account", "Workspace"];

export function isTabShown(condition: TabCondition, context: TabContext): boolean {
  switch (condition) {
    case "always":
      return true;
    case "layout-sandbox":
      return context.layoutSandbox;
    case "organisation":
      return context.organisationWorkspace;
    case "owned-organisation":
      return context.organisationWorkspace && context.ownsWorkspace;
  }
}

export function availableTabs<T extends TabEntry>(tabs: readonly T[], context: TabContext): T[] {
  return tabs.filter((tab) => isTabShown(tab.shownWhen, context));
}

/** The tab the address names when it is available, else the first one (Profile). */
export function currentTab<T extends TabEntry>(available: readonly T[], requested: string | null): T {
  const first = available[0];
  if (!first) throw new Error("The settings page has no tab to show");
  return available.find((tab) => tab.id === requested) ?? first;
}

/** The tabs of each group in navigation order, leaving out empty groups. */
export function groupTabs<T extends TabEntry>(tabs: readonly T[]): { group: SettingsGroup; tabs: T[] }[] {
  return SETTINGS_GROUPS.map((group) => ({ group, tabs: tabs.filter((tab) => tab.group === group) })).filter(
    (entry) => entry.tabs.length > 0,
  );
}

/** The project the user came from, when the navigation state names one. */
export function backToProject(state: unknown): string | null {
  const from = typeof state === "object" && state !== null ? (state as { from?: unknown }).from : undefined;
  return typeof from === "string" && from.startsWith("/project/") ? from : null;
}
