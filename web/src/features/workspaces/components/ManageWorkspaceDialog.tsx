// "Manage workspace": the sectioned settings dialog with Members, Branding and, for the owner,
// the deletion of the workspace.
import { useAuth } from "@/lib/auth/AuthProvider";
import { SettingsSectionsModal, type SettingsSectionGroup } from "@/components/primitives/SettingsSectionsModal/SettingsSectionsModal";
import { useActiveWorkspace } from "../data/WorkspaceProvider";
import { WorkspaceBrandingTab } from "./WorkspaceBrandingTab";
import { WorkspaceDangerZone } from "./WorkspaceDangerZone";
import { WorkspaceMembersTab } from "./WorkspaceMembersTab";

export function ManageWorkspaceDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const { currentWorkspace } = useActiveWorkspace();
  const userId = useAuth().user?.id;
  const groups: SettingsSectionGroup[] = [
    {
      label: "Workspace",
      items: [
        { id: "members", label: "Members", icon: "users", render: () => <WorkspaceMembersTab /> },
        { id: "branding", label: "Branding", icon: "image", render: () => <WorkspaceBrandingTab /> },
      ],
    },
  ];
  if (currentWorkspace && currentWorkspace.owner_id === userId) {
    groups.push({
      label: "Danger",
      items: [
        {
          id: "danger",
          label: "Delete workspace",
          icon: "triangle-alert",
          render: () => <WorkspaceDangerZone onDeleted={() => onOpenChange(false)} />,
        },
      ],
    });
  }
  return (
    <SettingsSectionsModal
      open={open}
      onOpenChange={onOpenChange}
      title="Manage workspace"
      description={currentWorkspace?.name ?? "Workspace settings"}
      railAriaLabel="Workspace settings sections"
      defaultItemId="members"
      groups={groups}
    />
  );
}
