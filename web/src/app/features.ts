// Every feature of the application, by its manifest. The frame's tables (routes, navigation,
// tabs, the palette's scopes, shortcuts, skeletons) are built from this list, in its order: the
// project pages appear in the navigation as they come here.
import type { FeatureManifest, ProjectPageEntry } from "@/components/frame/featureManifest";
import { accountManifest } from "@/features/account/manifest";
import { adminManifest } from "@/features/admin/manifest";
import { archiveManifest } from "@/features/archive/manifest";
import { brandingManifest } from "@/features/branding/manifest";
import { callsheetsManifest } from "@/features/callsheets/manifest";
import { canvasesManifest } from "@/features/canvases/manifest";
import { dashboardManifest } from "@/features/dashboard/manifest";
import { documentsManifest } from "@/features/rich-docs/manifest";
import { financeManifest } from "@/features/finance/manifest";
import { gearManifest } from "@/features/gear/manifest";
import { labManifest } from "@/features/lab/manifest";
import { onSetManifest } from "@/features/onSet/manifest";
import { overviewManifest } from "@/features/overview/manifest";
import { peopleManifest } from "@/features/people/manifest";
import { scheduleManifest } from "@/features/schedule/manifest";
import { scriptManifest } from "@/features/script/manifest";
import { settingsManifest } from "@/features/settings/manifest";
import { sharingManifest } from "@/features/sharing/manifest";
import { shotlistManifest } from "@/features/shotlist/manifest";

export const FEATURES: readonly FeatureManifest[] = [
  overviewManifest,
  scriptManifest,
  documentsManifest,
  shotlistManifest,
  peopleManifest,
  gearManifest,
  scheduleManifest,
  callsheetsManifest,
  financeManifest,
  onSetManifest,
  sharingManifest,
  canvasesManifest,
  dashboardManifest,
  archiveManifest,
  settingsManifest,
  brandingManifest,
  accountManifest,
  adminManifest,
  labManifest,
];

/** The project pages the features declare, in the navigation's order. */
export const PROJECT_PAGE_ENTRIES: readonly ProjectPageEntry[] = FEATURES.flatMap((feature) => feature.projectPages ?? []);
