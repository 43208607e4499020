// The share panel of a page whose links sit in the project's link table of that page: the links
// listed, made, revoked and updated through that table's share-link hook, with the page's own
// scope for the next link.
import type { ReactNode } from "react";

import type { ProjectShareLinks, ProjectShareRow } from "../data/useProjectShareLinks";
import { ShareManagePanel, type ShareManageLink } from "./ShareManagePanel";

export interface ProjectSharePanelProps<Row extends ProjectShareRow, NewLink> {
  links: ProjectShareLinks<Row, NewLink>;
  toManageLink: (share: Row) => ShareManageLink;
  buildShareUrl: (token: string) => string;
  /** The next link with the page's scope; nothing when the page declines it (it explains why itself). */
  newLink: (label: string | null) => NewLink | null;
  /** Puts the page's scope back for the link after. */
  resetScope: () => void;
  createLabel: string;
  emptyHint: string;
  scopeSlot: ReactNode;
}

export function ProjectSharePanel<Row extends ProjectShareRow, NewLink>({
  links: { shares, createShare, refreshShare, toggleShare },
  toManageLink,
  newLink,
  resetScope,
  ...panel
}: ProjectSharePanelProps<Row, NewLink>) {
  const create = async (label: string) => {
    const link = newLink(label || null);
    if (link === null) return null;
    const created = await createShare.mutateAsync(link);
    resetScope();
    return created;
  };

  return (
    <ShareManagePanel
      {...panel}
      links={shares.map(toManageLink)}
      createPending={createShare.isPending}
      onCreate={create}
      onRevoke={(id) => toggleShare.mutate({ id, isActive: false })}
      onUpdate={async (id) => {
        const share = shares.find((candidate) => candidate.id === id);
        if (share) await refreshShare.mutateAsync(share.token);
      }}
    />
  );
}
