// The contact sheet's public links in the top bar's share panel: which people a new link shows,
// and the links themselves (list, create, copy, update, revoke).
import { useState } from "react";

import { SelectField } from "@/components/primitives/Input";
import { ProjectSharePanel } from "@/features/collaboration/share/components/ProjectSharePanel";
import type { ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";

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
  const links = usePeopleShares(projectId);
  const [scope, setScope] = useState<PeopleShareScope>("all");

  return (
    <ProjectSharePanel
      links={links}
      toManageLink={toManageLink}
      buildShareUrl={peopleShareUrl}
      newLink={(label) => ({ label, filter_include: scope })}
      resetScope={() => setScope("all")}
      createLabel="Public cast and crew link"
      emptyHint="Create a link to share this contact sheet"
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
