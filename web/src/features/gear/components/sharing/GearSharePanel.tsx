// The gear list's public links in the top bar's share panel: which departments and owners a new
// link shows, and the links themselves (list, create, copy, update, revoke).
import { useState } from "react";
import { toast } from "sonner";

import { ShareManagePanel, type ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";

import { useGearShares } from "../../data/sharing/useGearShares";
import { capitalize } from "../../model/departments";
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
  const { shares, createShare, refreshShare, toggleShare } = useGearShares(projectId);
  const [departments, setDepartments] = useState(ALL_SCOPE);
  const [owners, setOwners] = useState(ALL_SCOPE);

  const create = async (label: string) => {
    const request = gearScopeRequest(departments, owners);
    if (!request.ok) {
      toast.error(request.error);
      return null;
    }
    const created = await createShare.mutateAsync({
      label: label || null,
      filter_departments: request.filter_departments,
      filter_owners: request.filter_owners,
    });
    setDepartments(ALL_SCOPE);
    setOwners(ALL_SCOPE);
    return created;
  };

  return (
    <ShareManagePanel
      createLabel="Public gear list link"
      emptyHint="Create a link to share this gear list"
      buildShareUrl={gearShareUrl}
      links={shares.map(toManageLink)}
      createPending={createShare.isPending}
      onCreate={create}
      onRevoke={(id) => toggleShare.mutate({ id, isActive: false })}
      onUpdate={async (id) => {
        const share = shares.find((candidate) => candidate.id === id);
        if (share) await refreshShare.mutateAsync(share.token);
      }}
      scopeSlot={
        <div className="flex flex-1 flex-col gap-3">
          <GearScopeControl
            label="Departments to include"
            allLabel="All departments"
            emptyText="No departments"
            options={categoryOptions.map((value) => ({ key: value, label: capitalize(value) }))}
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
