// One user's view of a project's people page, kept in their settings object under
// byProject.<projectId>.people.viewPrefs. A stored value of the wrong kind reads as its default.
import type { PeopleSortKey, PeopleTab } from "./peopleRows";

export interface PeopleViewPrefs {
  activeTab: PeopleTab;
  sortKey: PeopleSortKey;
  showUnassigned: boolean;
  showArchived: boolean;
}

export const DEFAULT_VIEW_PREFS: PeopleViewPrefs = { activeTab: "cast", sortKey: "name", showUnassigned: false, showArchived: false };

const TABS: readonly string[] = ["cast", "crew", "all"];
const SORT_KEYS: readonly string[] = ["name", "shoot_days", "recently_added"];

type Tree = Record<string, unknown>;
const isTree = (value: unknown): value is Tree => value !== null && typeof value === "object" && !Array.isArray(value);
const child = (tree: unknown, key: string): Tree => (isTree(tree) && isTree(tree[key]) ? tree[key] : {});

export const isPeopleTab = (value: unknown): value is PeopleTab => typeof value === "string" && TABS.includes(value);

export function readViewPrefs(settings: unknown, projectId: string): PeopleViewPrefs {
  const stored = child(child(child(child(settings, "byProject"), projectId), "people"), "viewPrefs");
  return {
    activeTab: isPeopleTab(stored.activeTab) ? stored.activeTab : DEFAULT_VIEW_PREFS.activeTab,
    sortKey: typeof stored.sortKey === "string" && SORT_KEYS.includes(stored.sortKey) ? (stored.sortKey as PeopleSortKey) : "name",
    showUnassigned: typeof stored.showUnassigned === "boolean" ? stored.showUnassigned : false,
    showArchived: typeof stored.showArchived === "boolean" ? stored.showArchived : false,
  };
}

/** The settings object with this project's people preferences replaced and everything else kept. */
export function withViewPrefs(settings: unknown, projectId: string, prefs: PeopleViewPrefs): Tree {
  const root = isTree(settings) ? settings : {};
  const byProject = child(root, "byProject");
  const project = child(byProject, projectId);
  const people = child(project, "people");
  return { ...root, byProject: { ...byProject, [projectId]: { ...project, people: { ...people, viewPrefs: { ...prefs } } } } };
}
