// The Branding section: the workspace's name and logo, changed by owners and admins.
import { useEffect, useRef, useState } from "react";

import { initialsOf } from "@/lib/util/initials";
import { toast } from "@/lib/toast/toastStore";
import { Button } from "@/components/primitives/Button/Button";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { Icon } from "@/components/icons/Icon";
import { Input } from "@/components/primitives/Input/Input";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useActiveWorkspace } from "../data/WorkspaceProvider";
import { useRenameWorkspace, useWorkspaceLogo } from "../data/workspaceAdmin";
import { isWorkspaceAdminRole } from "../model/rosterModel";
import { Placeholder, SectionHeading, SettingsCard } from "./SettingsCard";

function NameCard({ workspaceId, name, isAdmin }: { workspaceId: string; name: string; isAdmin: boolean }) {
  const [draft, setDraft] = useState(name);
  const rename = useRenameWorkspace();
  useEffect(() => setDraft(name), [workspaceId, name]);
  const save = () => {
    const trimmed = draft.trim();
    if (!trimmed) return void toast({ title: "Workspace name cannot be empty", variant: "destructive" });
    if (trimmed === name) return;
    rename.mutate({ workspaceId, name: trimmed });
  };
  return (
    <SettingsCard icon="pencil" title="Workspace name">
      {isAdmin ? (
        <div className="flex items-end" style={{ gap: 8 }}>
          <Input
            aria-label="Workspace name"
            placeholder="Workspace name"
            value={draft}
            maxLength={80}
            onChange={(event) => setDraft(event.target.value)}
            onKeyDown={(event) => (event.key === "Enter" ? save() : undefined)}
            containerStyle={{ flex: 1 }}
          />
          <Button onClick={save} disabled={!draft.trim() || draft.trim() === name} loading={rename.isPending}>
            Save
          </Button>
        </div>
      ) : (
        <p style={{ color: "var(--text-pri)" }}>{name}</p>
      )}
    </SettingsCard>
  );
}

function LogoCard({
  workspaceId,
  name,
  logoUrl,
  isAdmin,
}: {
  workspaceId: string;
  name: string;
  logoUrl: string | null;
  isAdmin: boolean;
}) {
  const picker = useRef<FilePickerHandle>(null);
  const { setLogo, removeLogo } = useWorkspaceLogo();
  return (
    <SettingsCard icon="image" title="Workspace logo">
      <div className="flex items-center" style={{ gap: 16 }}>
        <span
          className="flex items-center justify-center overflow-hidden"
          style={{ width: 64, height: 64, borderRadius: 12, background: "var(--bg-hover)", fontWeight: 600, color: "var(--text-sec)" }}
        >
          {logoUrl ? (
            <img src={logoUrl} alt="Workspace logo" style={{ width: "100%", height: "100%", objectFit: "cover" }} />
          ) : (
            initialsOf(name)
          )}
        </span>
        {isAdmin ? (
          <>
            <FilePicker ref={picker} accept="image/*" onPick={([file]) => setLogo.mutate({ workspaceId, file })} />
            <Button variant="secondary" onClick={() => picker.current?.open()} loading={setLogo.isPending}>
              {logoUrl ? "Replace logo" : "Upload logo"}
            </Button>
            {logoUrl ? (
              <Button variant="ghost" onClick={() => removeLogo.mutate({ workspaceId })} loading={removeLogo.isPending}>
                Remove
              </Button>
            ) : null}
          </>
        ) : (
          <p style={{ fontSize: 13, color: "var(--text-sec)" }}>Only workspace admins can change the logo.</p>
        )}
      </div>
    </SettingsCard>
  );
}

export function WorkspaceBrandingTab() {
  const { currentWorkspace, isLoading } = useActiveWorkspace();
  const info = (
    <LabeledTooltip label="The name and logo every member of this workspace sees in the sidebar and the workspace switcher.">
      <span tabIndex={0} aria-label="About branding" className="inline-flex" style={{ color: "var(--text-ter)" }}>
        <Icon name="info" size="sm" />
      </span>
    </LabeledTooltip>
  );
  if (isLoading || !currentWorkspace) {
    return (
      <div className="flex flex-col" style={{ gap: 16 }}>
        <SectionHeading title="Branding" line="Your workspace logo" />
        <Placeholder height={160} />
      </div>
    );
  }
  const isAdmin = isWorkspaceAdminRole(currentWorkspace.role);
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading title="Branding" line="Set the name and logo for this workspace." extra={info} />
      <NameCard workspaceId={currentWorkspace.id} name={currentWorkspace.name} isAdmin={isAdmin} />
      <LogoCard workspaceId={currentWorkspace.id} name={currentWorkspace.name} logoUrl={currentWorkspace.logo_url} isAdmin={isAdmin} />
    </div>
  );
}
