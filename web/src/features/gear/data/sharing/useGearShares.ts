// A project's public gear lists: which departments and owners a new link shows, and the links
// themselves through the project's share-link hook.
import { useProjectShareLinks, type ProjectShareTable } from "@/features/collaboration/share/data/useProjectShareLinks";

import { GEAR_SHARE_COLUMNS, gearShareUrl, type GearShare } from "../../model/sharing/gearShare";

export const gearSharesKey = (projectId: string) => ["gear-shares", projectId] as const;

export interface NewGearShare {
  label?: string | null;
  filter_departments?: string[];
  filter_owners?: string[];
}

const GEAR_SHARES: ProjectShareTable<NewGearShare> = {
  queryKey: gearSharesKey,
  table: "gear_shares",
  columns: GEAR_SHARE_COLUMNS,
  copyFunction: "refresh_gear_share",
  targetType: "gear",
  sandboxAction: "Sharing gear",
  shareUrl: gearShareUrl,
  newRow: ({ label, filter_departments, filter_owners }) => ({
    label: label?.trim() || null,
    filter_departments: filter_departments ?? [],
    filter_owners: filter_owners ?? [],
  }),
  // A quick link shows all gear.
  quickLink: {},
  errorText: (error) => error.message,
  revokedText: "Share link revoked",
};

export function useGearShares(projectId: string | null) {
  return useProjectShareLinks<GearShare, NewGearShare>(GEAR_SHARES, projectId);
}
