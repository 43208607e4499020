// A project's public contact sheets: which people a new link shows, and the links themselves
// through the project's share-link hook.
import { useProjectShareLinks, type ProjectShareTable } from "@/features/collaboration/share/data/useProjectShareLinks";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

import { PEOPLE_SHARE_COLUMNS, peopleShareUrl, type PeopleShare, type PeopleShareScope } from "../model/peopleShare";

export const peopleSharesKey = (projectId: string) => ["people-shares", projectId] as const;

export const FIRST_COPY_FAILED_TEXT = "Share link created, but its contact sheet could not be taken yet. Update the link to try again.";

export interface NewPeopleShare {
  label?: string | null;
  filter_include?: PeopleShareScope;
}

const PEOPLE_SHARES: ProjectShareTable<NewPeopleShare> = {
  queryKey: peopleSharesKey,
  table: "people_shares",
  columns: PEOPLE_SHARE_COLUMNS,
  copyFunction: "refresh_people_share",
  targetType: "people",
  sandboxAction: "Sharing people",
  shareUrl: peopleShareUrl,
  newRow: ({ label, filter_include }) => ({ label: label?.trim() || null, filter_include: filter_include ?? "all" }),
  // A quick link shows everybody.
  quickLink: { label: null, filter_include: "all" },
  errorText: writeErrorCopy,
  firstCopyFailedText: FIRST_COPY_FAILED_TEXT,
  revokedText: "Share link revoked",
};

export function usePeopleShares(projectId: string | null) {
  return useProjectShareLinks<PeopleShare, NewPeopleShare>(PEOPLE_SHARES, projectId);
}
