// The workspace's deletion as a settings tab: once the workspace is gone the page shows Profile.
import { WorkspaceDangerZone } from "@/features/workspaces/components/WorkspaceDangerZone";
import type { SettingsTabProps } from "./settingsTabs";

export function WorkspaceDangerTab({ openTab }: SettingsTabProps) {
  return <WorkspaceDangerZone onDeleted={() => openTab("profile")} />;
}
