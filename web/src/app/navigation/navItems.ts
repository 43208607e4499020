// The application's navigation destinations and the project's pages: the one table the sidebar,
// the mobile bar, the access checks and the palette read. The project's pages come from the
// features' manifests, in the order of the feature list.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import type { ProjectPage } from "@/components/frame/projectPages";
import { FEATURES } from "../features";

export type NavGroup = "dashboard" | "project";

export interface NavItem {
  id: string;
  label: string;
  type: "route" | "action";
  group: NavGroup;
}

/** The project pages the features declare; two pages may not share an id or an address. */
export function buildProjectPageRegistry(features: readonly FeatureManifest[]): ProjectPage[] {
  const pages = features.flatMap((feature) =>
    (feature.projectPages ?? []).map(
      ({ navId, label, icon, routeSegment, aliasSegments = [], permKey, searchScope, flagNavId, prefetch }) => ({
        id: navId,
        label,
        icon,
        routeSegment,
        aliasSegments,
        permKey,
        searchScope,
        flagNavId,
        prefetch,
      }),
    ),
  );
  const ids = new Set<string>();
  const segments = new Set<string>();
  for (const page of pages) {
    if (ids.has(page.id)) throw new Error(`projectPageRegistry: two pages have the id "${page.id}"`);
    ids.add(page.id);
    for (const segment of [page.routeSegment, ...page.aliasSegments]) {
      if (segments.has(segment)) throw new Error(`projectPageRegistry: two pages answer the address segment "${segment}"`);
      segments.add(segment);
    }
  }
  return pages;
}

export const projectPageRegistry: readonly ProjectPage[] = buildProjectPageRegistry(FEATURES);

export const NAV_ITEMS: readonly NavItem[] = [
  { id: "home", label: "Home", group: "dashboard", type: "route" },
  ...projectPageRegistry.map((page): NavItem => ({ id: page.id, label: page.label, group: "project", type: "route" })),
  { id: "settings", label: "Project Settings", group: "project", type: "action" },
];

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
