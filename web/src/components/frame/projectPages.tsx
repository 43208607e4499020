// A project's pages as the frame lists them (navigation order, labels, icons, addresses, access
// keys, page flags), handed down from the features' manifests, and the pages of them that their
// page flags let show.
import { createContext, useContext, type ReactNode } from "react";

import { usePageFlags } from "@/lib/flags/featureFlags";
import type { PagePermissionKey } from "@/lib/access/pagePermissions";
import type { ProjectPageEntry } from "./featureManifest";

export interface ProjectPage {
  id: string;
  label: string;
  icon: string;
  routeSegment: string;
  aliasSegments: readonly string[];
  permKey: PagePermissionKey;
  searchScope: string | null;
  flagNavId: string | null;
  prefetch?: ProjectPageEntry["prefetch"];
}

export function projectPageHref(projectId: string, page: Pick<ProjectPage, "routeSegment">): string {
  return page.routeSegment ? `/project/${projectId}/${page.routeSegment}` : `/project/${projectId}`;
}

const ProjectPagesContext = createContext<readonly ProjectPage[]>([]);

export function ProjectPagesProvider({ pages, children }: { pages: readonly ProjectPage[]; children: ReactNode }) {
  return <ProjectPagesContext.Provider value={pages}>{children}</ProjectPagesContext.Provider>;
}

export function visibleProjectPages(pages: readonly ProjectPage[], isFlagVisible: (navId: string) => boolean): readonly ProjectPage[] {
  return pages.filter((page) => page.flagNavId === null || isFlagVisible(page.flagNavId));
}

/** The pages whose page flags let them show. */
export function useVisibleProjectPages(): readonly ProjectPage[] {
  const pages = useContext(ProjectPagesContext);
  const { isVisible } = usePageFlags();
  return visibleProjectPages(pages, isVisible);
}
