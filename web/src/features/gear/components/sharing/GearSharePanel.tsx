// The gear list's public links in the top bar's share panel: which departments and owners a new
// link shows, and the links themselves (list, create, copy, update, revoke).
import { capitalised } from "@/lib/util/capitalised";
import { useState } from "react";
import { toast } from "sonner";

import { ProjectSharePanel } from "@/features/collaboration/share/components/ProjectSharePanel";
import type { ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";

import { useGearShares } from "../../data/sharing/useGearShares";
import {
  describeGearShareScope,
  gearShareUrl,
  parseGearShareScope,
  UNTITLED_GEAR_LINK,
  type GearOwnerOption,
  type GearShare,
} from "../../model/sharing/gearShare";
import { ALL_SCOPE, gearScopeRequest } from "../../model/sharing/gearShareForm";
import { GearScopeControl } from "./GearScopeControl";

export interface GearSharePanelProps {
  projectId: string;
  /** The department values in use, sorted. */
  categoryOptions: readonly string[];
  ownerOptions: readonly GearOwnerOption[];
}

function toManageLink(share: GearShare): ShareManageLink {
  return {
    id: share.id,
    token: share.token,
    title: share.label?.trim() || UNTITLED_GEAR_LINK,
    scopeSummary: describeGearShareScope(parseGearShareScope(share)),
    isActive: share.is_active,
    sharedAt: share.shared_at,
    createdAt: share.created_at,
    expiresAt: share.expires_at,
  };
}

export function GearSharePanel({ projectId, categoryOptions, ownerOptions }: GearSharePanelProps) {
  const links = useGearShares(projectId);
  const [departments, setDepartments] = useState(ALL_SCOPE);
  const [owners, setOwners] = useState(ALL_SCOPE);

  const newLink = (label: string | null) => {
    const request = gearScopeRequest(departments, owners);
    if (!request.ok) {
      toast.error(request.error);
      return null;
    }
    return { label, filter_departments: request.filter_departments, filter_owners: request.filter_owners };
  };

  return (
    <ProjectSharePanel
      links={links}
      toManageLink={toManageLink}
      buildShareUrl={gearShareUrl}
      newLink={newLink}
      resetScope={() => {
        setDepartments(ALL_SCOPE);
        setOwners(ALL_SCOPE);
      }}
      createLabel="Public gear list link"
      emptyHint="Create a link to share this gear list"
      scopeSlot={
        <div className="flex flex-1 flex-col gap-3">
          <GearScopeControl
            label="Departments to include"
            allLabel="All departments"
            emptyText="No departments"
            options={categoryOptions.map((value) => ({ key: value, label: capitalised(value) }))}
            choice={departments}
            onChange={setDepartments}
          />
          <GearScopeControl
            label="Owners to include"
            allLabel="All owners"
            emptyText="No owners"
            options={ownerOptions}
            choice={owners}
            onChange={setOwners}
          />
        </div>
      }
    />
  );
}
