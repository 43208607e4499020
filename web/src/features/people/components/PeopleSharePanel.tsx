// The contact sheet's public links in the top bar's share panel: which people a new link shows,
// and the links themselves (list, create, copy, update, revoke).
import { useState } from "react";

import { SelectField } from "@/components/primitives/Input";
import { ShareManagePanel, type ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";

import { usePeopleShares } from "../data/usePeopleShares";
import {
  PEOPLE_SHARE_SCOPES,
  peopleShareScopeSummary,
  peopleShareUrl,
  readPeopleShareScope,
  UNTITLED_PEOPLE_LINK,
  type PeopleShare,
  type PeopleShareScope,
} from "../model/peopleShare";

function toManageLink(share: PeopleShare): ShareManageLink {
  return {
    id: share.id,
    token: share.token,
    title: share.label || UNTITLED_PEOPLE_LINK,
    scopeSummary: peopleShareScopeSummary(share.filter_include),
    isActive: share.is_active,
    sharedAt: share.shared_at,
    createdAt: share.created_at,
  };
}

export function PeopleSharePanel({ projectId }: { projectId: string }) {
  const { shares, createShare, refreshShare, toggleShare } = usePeopleShares(projectId);
  const [scope, setScope] = useState<PeopleShareScope>("all");

  const create = async (label: string) => {
    const created = await createShare.mutateAsync({ label: label || null, filter_include: scope });
    setScope("all");
    return created;
  };

  return (
    <ShareManagePanel
      createLabel="Public cast and crew link"
      emptyHint="Create a link to share this contact sheet"
      buildShareUrl={peopleShareUrl}
      links={shares.map(toManageLink)}
      createPending={createShare.isPending}
      onCreate={create}
      onRevoke={(id) => toggleShare.mutate({ id, isActive: false })}
      onUpdate={async (id) => {
        const share = shares.find((candidate) => candidate.id === id);
        if (share) await refreshShare.mutateAsync(share.token);
      }}
      scopeSlot={
        <SelectField
          label="People to include"
          value={scope}
          onChange={(event) => setScope(readPeopleShareScope(event.target.value))}
          containerStyle={{ flex: 1 }}
        >
          {PEOPLE_SHARE_SCOPES.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </SelectField>
      }
    />
  );
}
