// The phone's navigation: up to six primary destinations and the rest in "More".
import { PROJECT_PAGE_ENTRIES } from "../features";
import { DASHBOARD_NAV_HREFS, NAV_ITEMS, projectPageRegistry } from "./navItems";
import { projectPageHref } from "@/components/frame/projectPages";

export interface MobileNavItem {
  id: string;
  label: string;
  icon: string;
  href?: string;
  exact?: boolean;
  action?: "project-settings";
}

export interface MobileNavInput {
  mode: "dashboard" | "project";
  projectId?: string;
  visibleProjectIds: readonly string[];
  isFlagVisible: (navId: string) => boolean;
  shootDayCount: number;
}

const SHORT_LABELS: ReadonlyMap<string, string> = new Map(
  PROJECT_PAGE_ENTRIES.flatMap((page) => (page.phone?.label ? [[page.navId, page.phone.label] as const] : [])),
);
const PRIMARY_PROJECT_IDS = [
  "home",
  ...PROJECT_PAGE_ENTRIES.filter((page) => page.phone?.primaryRank !== undefined)
    .sort((a, b) => (a.phone?.primaryRank ?? 0) - (b.phone?.primaryRank ?? 0))
    .map((page) => page.navId),
];
const NEEDS_SHOOT_DAYS = new Set(PROJECT_PAGE_ENTRIES.filter((page) => page.phone?.needsShootDays).map((page) => page.navId));

const HOME: MobileNavItem = { id: "home", label: "Home", icon: "home", href: "/", exact: true };

export function buildMobileNav({ mode, projectId, visibleProjectIds, isFlagVisible, shootDayCount }: MobileNavInput): {
  primary: MobileNavItem[];
  overflow: MobileNavItem[];
} {
  if (mode !== "project" || !projectId) {
    const item = (id: string, label: string, icon: string): MobileNavItem => ({ id, label, icon, href: DASHBOARD_NAV_HREFS[id] });
    return {
      primary: [
        HOME,
        item("contacts", "Contacts", "contacts"),
        item("equipment", "Equipment", "equipment"),
        item("starred", "Starred", "starred"),
        item("archived", "Archived", "archive"),
      ],
      overflow: [],
    };
  }
  const visible = new Set(visibleProjectIds);
  const pages: MobileNavItem[] = projectPageRegistry
    .filter((page) => visible.has(page.id))
    .filter((page) => page.flagNavId === null || isFlagVisible(page.flagNavId))
    .filter((page) => !NEEDS_SHOOT_DAYS.has(page.id) || shootDayCount > 0)
    .map((page) => ({
      id: page.id,
      label: SHORT_LABELS.get(page.id) ?? page.label,
      icon: page.icon,
      href: projectPageHref(projectId, page),
      exact: page.id === "overview",
    }));
  const candidates = [HOME, ...pages];
  const primary = PRIMARY_PROJECT_IDS.map((id) => candidates.find((item) => item.id === id)).filter(
    (item): item is MobileNavItem => item !== undefined,
  );
  const settings = NAV_ITEMS.find((item) => item.id === "settings");
  const overflow: MobileNavItem[] = [
    ...candidates.filter((item) => !PRIMARY_PROJECT_IDS.includes(item.id)),
    { id: "settings", label: settings?.label ?? "Project Settings", icon: "settings", action: "project-settings" },
  ];
  return { primary, overflow };
}

export function isMobileNavItemActive(item: MobileNavItem, pathname: string, search: string): boolean {
  if (item.action || !item.href) return false;
  const [path, query = ""] = item.href.split("?");
  const current = new URLSearchParams(search);
  if (query) {
    if (pathname !== path) return false;
    for (const [key, value] of new URLSearchParams(query)) if (current.get(key) !== value) return false;
    return true;
  }
  if (item.exact) {
    if (pathname !== path) return false;
    return path !== "/" || (!current.has("filter") && !current.has("doctype"));
  }
  return pathname === path || pathname.startsWith(`${path}/`);
}

/** Pages whose own chrome fills the native host's screen: call-sheet and camera-report details, documents, settings. */
export function hostDrawsWholeScreen(pathname: string): boolean {
  return (
    /^\/project\/[^/]+\/(callsheets|camera-reports)\/(?!dashboard$)[^/]+$/.test(pathname) ||
    pathname.startsWith("/document/") ||
    pathname.startsWith("/settings")
  );
}
