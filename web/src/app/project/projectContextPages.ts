// The "Go to" list of the project's context menu: which pages it offers, where each leads, and
// which a collaborator's page permissions close.
import { pageKeyOfSegment, projectPageRegistry } from "../navigation/navItems";
import { pageAccess, type PagePermissions } from "@/lib/access/pagePermissions";

export interface ProjectContextPage {
  id: string;
  label: string;
  /** The path below "/project/<id>"; empty for the overview. */
  path: string;
}

export const PROJECT_CONTEXT_PAGES: readonly ProjectContextPage[] = [
  { id: "overview", label: "Overview", path: "" },
  { id: "shotlist", label: "Shot list", path: "/shotlist" },
  { id: "script", label: "Script", path: "/script" },
  { id: "gear", label: "Gear", path: "/gear" },
  { id: "people", label: "Cast & Crew", path: "/people" },
  { id: "callsheets", label: "Callsheets", path: "/callsheets" },
  { id: "finance", label: "Finance", path: "/finance" },
  { id: "set-view", label: "Set view", path: "/set-view" },
  { id: "camera-reports", label: "Camera reports", path: "/camera-reports" },
  { id: "documents", label: "Documents", path: "/documents" },
];

export interface ContextPageEntry extends ProjectContextPage {
  href: string;
  icon: string;
  locked: boolean;
}

const registryPageOf = (segment: string) =>
  projectPageRegistry.find((page) => page.routeSegment === segment || page.aliasSegments.includes(segment));

/**
 * The pages to offer: those whose flag shows them, each locked when the collaborator's
 * permissions (null for the owner or while unknown) give it "none".
 */
export function contextPageEntries(
  projectId: string,
  isVisible: (flagNavId: string) => boolean,
  permissions: PagePermissions | null,
): ContextPageEntry[] {
  return PROJECT_CONTEXT_PAGES.flatMap((entry) => {
    const segment = entry.path.slice(1);
    const page = registryPageOf(segment);
    if (page?.flagNavId && !isVisible(page.flagNavId)) return [];
    const locked = permissions !== null && pageAccess(permissions, pageKeyOfSegment(segment)) === "none";
    return [{ ...entry, href: `/project/${projectId}${entry.path}`, icon: page?.icon ?? "file-text", locked }];
  });
}
