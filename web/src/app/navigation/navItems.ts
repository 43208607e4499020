// The application's navigation destinations and the project's pages: the one table the sidebar,
// the mobile bar, the access checks and the palette read.

export type NavGroup = "dashboard" | "project";

export interface NavItem {
  id: string;
  label: string;
  type: "route" | "action";
  group: NavGroup;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { id: "home", label: "Home", group: "dashboard", type: "route" },
  { id: "overview", label: "Project Overview", group: "project", type: "route" },
  { id: "script", label: "Script", group: "project", type: "route" },
  { id: "docs", label: "Documents", group: "project", type: "route" },
  { id: "shotlist", label: "Shot List", group: "project", type: "route" },
  { id: "people", label: "Cast and Crew", group: "project", type: "route" },
  { id: "gear", label: "Gear", group: "project", type: "route" },
  { id: "schedule", label: "Schedule", group: "project", type: "route" },
  { id: "callsheet", label: "Callsheets", group: "project", type: "route" },
  { id: "finance", label: "Finance", group: "project", type: "route" },
  { id: "set-view", label: "Set View", group: "project", type: "route" },
  { id: "camera-reports", label: "Camera Reports", group: "project", type: "route" },
  { id: "settings", label: "Project Settings", group: "project", type: "action" },
];

export interface ProjectPage {
  id: string;
  label: string;
  icon: string;
  routeSegment: string;
  aliasSegments: readonly string[];
  permKey: string;
  searchScope: string | null;
  flagNavId: string | null;
}

type Decoration = Omit<ProjectPage, "id" | "label">;

const DECORATIONS: Readonly<Record<string, Decoration>> = {
  overview: {
    icon: "layout-dashboard",
    routeSegment: "",
    aliasSegments: [],
    permKey: "overview",
    searchScope: "overview",
    flagNavId: null,
  },
  script: { icon: "pen-line", routeSegment: "script", aliasSegments: [], permKey: "script", searchScope: "script", flagNavId: null },
  docs: {
    icon: "folder-open",
    routeSegment: "documents",
    aliasSegments: ["diagrams"],
    permKey: "docs",
    searchScope: "docs",
    flagNavId: null,
  },
  shotlist: {
    icon: "clapperboard",
    routeSegment: "shotlist",
    aliasSegments: [],
    permKey: "shotlist",
    searchScope: "shotlist",
    flagNavId: null,
  },
  people: { icon: "users", routeSegment: "people", aliasSegments: [], permKey: "people", searchScope: "people", flagNavId: null },
  gear: { icon: "package", routeSegment: "gear", aliasSegments: [], permKey: "gear", searchScope: "gear", flagNavId: null },
  schedule: { icon: "rows-3", routeSegment: "schedule", aliasSegments: [], permKey: "schedule", searchScope: null, flagNavId: null },
  callsheet: {
    icon: "calendar-days",
    routeSegment: "callsheets",
    aliasSegments: [],
    permKey: "callsheet",
    searchScope: "callsheet",
    flagNavId: null,
  },
  finance: {
    icon: "wallet-minimal",
    routeSegment: "finance",
    aliasSegments: [],
    permKey: "finance",
    searchScope: "finance",
    flagNavId: "finance",
  },
  "set-view": {
    icon: "scan-line",
    routeSegment: "set-view",
    aliasSegments: [],
    permKey: "set-view",
    searchScope: "production",
    flagNavId: "set-view",
  },
  "camera-reports": {
    icon: "camera",
    routeSegment: "camera-reports",
    aliasSegments: [],
    permKey: "camera-reports",
    searchScope: "production",
    flagNavId: "camera-reports",
  },
};

export function buildProjectPageRegistry(items: readonly NavItem[], decorations: Readonly<Record<string, Decoration>>): ProjectPage[] {
  return items
    .filter((item) => item.group === "project" && item.type === "route")
    .map((item) => {
      const decoration = Object.hasOwn(decorations, item.id) ? decorations[item.id] : undefined;
      if (!decoration) throw new Error(`projectPageRegistry: missing decoration for nav id "${item.id}"`);
      return { id: item.id, label: item.label, ...decoration };
    });
}

export const projectPageRegistry: readonly ProjectPage[] = buildProjectPageRegistry(NAV_ITEMS, DECORATIONS);

const permKeyById = new Map(projectPageRegistry.map((page) => [page.id, page.permKey]));
const permKeyBySegment = new Map(
  projectPageRegistry.flatMap((page) => [page.routeSegment, ...page.aliasSegments].map((segment) => [segment, page.permKey] as const)),
);

export function navPermKey(navId: string): string | undefined {
  return permKeyById.get(navId);
}

/** The permission key of a project page by its first route segment; the overview for none or unknown. */
export function pageKeyOfSegment(segment: string | undefined): string {
  return (segment && permKeyBySegment.get(segment)) || "overview";
}

export const PAGE_PERMISSION_KEYS: readonly string[] = projectPageRegistry.map((page) => page.permKey);

export type PageAccess = "edit" | "view" | "none";
export type PagePermissions = Readonly<Record<string, PageAccess>>;

export const DEFAULT_PAGE_PERMISSIONS: PagePermissions = Object.freeze(
  Object.fromEntries(
    ["overview", "docs", "script", "shotlist", "gear", "people", "callsheet", "finance", "schedule"].map((key) => [key, "edit" as const]),
  ),
);

/** A page whose key has no value counts as "edit". */
export function pageAccess(permissions: PagePermissions, permKey: string): PageAccess {
  return (Object.hasOwn(permissions, permKey) ? permissions[permKey] : undefined) ?? "edit";
}

export function projectPageHref(projectId: string, page: Pick<ProjectPage, "routeSegment">): string {
  return page.routeSegment ? `/project/${projectId}/${page.routeSegment}` : `/project/${projectId}`;
}

export const DASHBOARD_NAV_HREFS: Readonly<Record<string, string>> = {
  home: "/",
  starred: "/?filter=starred",
  archived: "/?filter=archived",
  contacts: "/utilities/contacts",
  equipment: "/utilities/gear-packages",
  canvases: "/?doctype=whiteboard",
  documents: "/?doctype=richdoc",
  plans: "/?doctype=diagram",
  beats: "/?doctype=beatboard",
  slides: "/?doctype=slides",
  scripts: "/?doctype=script",
};

export const DASHBOARD_ICONS: Readonly<Record<string, string>> = {
  home: "home",
  contacts: "contacts",
  equipment: "equipment",
  starred: "starred",
  archived: "archive",
  canvases: "doctype-whiteboard",
  documents: "doctype-richdoc",
  plans: "doctype-diagram",
  beats: "doctype-beatboard",
  slides: "doctype-slides",
  scripts: "doctype-script",
};

export const DASHBOARD_SECTIONS: readonly { title: string; heading: boolean; ids: readonly string[] }[] = [
  { title: "Platform", heading: false, ids: ["contacts", "equipment"] },
  { title: "Projects", heading: true, ids: ["starred", "archived"] },
  { title: "Documents", heading: true, ids: ["canvases", "documents", "plans", "beats", "slides", "scripts"] },
];
