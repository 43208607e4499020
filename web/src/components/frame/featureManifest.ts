// What a feature tells the frame about itself: its routes, its page in a project (navigation,
// phone bar, desktop tab, access key, skeleton), its palette scope and its shortcuts. Each feature
// declares one manifest in its own folder; the frame builds its tables from the list of them.
import type { QueryClient } from "@tanstack/react-query";
import type { ReactElement } from "react";

import type { PagePermissionKey } from "@/lib/access/pagePermissions";
import type { ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";
import type { FallbackChoice, ReadViewMode } from "../primitives/skeletons/fallbackChoice";

export type PaletteScope = "all" | "shotlist" | "script" | "gear" | "people" | "callsheet" | "production" | "finance" | "docs" | "overview";

/** Where a route sits: outside the session, inside the signed-in frame, or behind the administrator check. */
export type RouteArea = "public" | "signed-in" | "admin";

export interface FeatureRoute {
  path: string;
  area: RouteArea;
  element: ReactElement;
}

export interface ProjectPageEntry {
  /** The page's id in the navigation, the sidebar arrangement, page icons and flags ("shotlist"). */
  navId: string;
  label: string;
  /** A named icon of the kit. */
  icon: string;
  /** The first path segment under /project/:id; empty for the project's root. */
  routeSegment: string;
  aliasSegments?: readonly string[];
  /** The key of the page in a collaborator's page permissions. */
  permKey: PagePermissionKey;
  searchScope: string | null;
  /** The page flag that hides the page while off; null for a page that always shows. */
  flagNavId: string | null;
  /** The phone bar: a shorter label, and the page's place among the primary destinations (else it goes to "More"). */
  phone?: { label?: string; primaryRank?: number; needsShootDays?: boolean };
  /** The desktop tab of the page: its key (a route segment, "overview" for the root) and label. */
  tab?: { segment: string; label: string };
  /** Starts loading the page's code and first reads at the press on a link to it. */
  prefetch?: (projectId: string, client: QueryClient) => void;
}

export interface PaletteEntry {
  scope: Exclude<PaletteScope, "all">;
  /** The scope's chip: its label and its place among the chips. */
  chip?: { label: string; rank: number };
  /** The words that lock the scope after in: in the palette's input. */
  aliases: readonly string[];
}

export interface FeatureManifest {
  id: string;
  /** The feature's pages in a project's navigation, in the navigation's order. */
  projectPages?: readonly ProjectPageEntry[];
  /** Routes under /project/:id, relative to it; the desktop panes resolve their locations against them. */
  projectRoutes?: () => ReactElement;
  /** Segments under /project/:id whose pages the desktop keeps alive in panes. */
  keepAliveSegments?: readonly string[];
  /** The skeleton of the feature's project pages while their code loads, by route segment. */
  skeletons?: Readonly<Record<string, (projectId: string, readMode: ReadViewMode) => FallbackChoice>>;
  routes?: readonly FeatureRoute[];
  palette?: readonly PaletteEntry[];
  shortcuts?: readonly ShortcutEntry[];
}
