// Every tab of the Settings page in navigation order: its id in the address, label, icon, group,
// when it shows and what it renders.
import type { ComponentType } from "react";

import { WorkspaceBrandingTab } from "@/features/workspaces/components/WorkspaceBrandingTab";
import { WorkspaceMembersTab } from "@/features/workspaces/components/WorkspaceMembersTab";
import { CollaboratorsTab } from "../collaborators/components/CollaboratorsTab";
import { ConnectedAppsTab } from "../connectedApps/components/ConnectedAppsTab";
import type { TabEntry } from "../model/tabAvailability";
import { ProjectPresetTab } from "../preset/components/ProjectPresetTab";
import { NotificationsTab } from "../notifications/components/NotificationsTab";
import { PersonalisationTab } from "../personalisation/components/PersonalisationTab";
import { ProfileTab } from "../profile/components/ProfileTab";
import { WorkspaceDangerTab } from "./WorkspaceDangerTab";

export type SettingsTabId =
  | "profile"
  | "personalisation"
  | "preset"
  | "notifications"
  | "collaborators"
  | "connected-apps"
  | "workspace-members"
  | "workspace-branding"
  | "workspace-danger";

export interface SettingsTabProps {
  /** Switches the page to another tab, keeping the navigation state. */
  openTab: (id: SettingsTabId) => void;
}

export interface SettingsTab extends TabEntry<SettingsTabId> {
  label: string;
  icon: string;
  component: ComponentType<SettingsTabProps>;
}

export const DEFAULT_SETTINGS_TAB: SettingsTabId = "profile";

export const SETTINGS_TABS: readonly SettingsTab[] = [
  { id: "profile", label: "Profile", icon: "user", group: "Personal", shownWhen: "always", component: ProfileTab },
  {
    id: "personalisation",
    label: "Personalisation",
    icon: "sliders-horizontal",
    group: "Personal",
    shownWhen: "always",
    component: PersonalisationTab,
  },
  { id: "preset", label: "Project Preset", icon: "beaker", group: "Personal", shownWhen: "layout-sandbox", component: ProjectPresetTab },
  { id: "notifications", label: "Notifications", icon: "bell", group: "Account", shownWhen: "always", component: NotificationsTab },
  { id: "collaborators", label: "Collaborators", icon: "users", group: "Account", shownWhen: "always", component: CollaboratorsTab },
  { id: "connected-apps", label: "Connected apps", icon: "plug", group: "Account", shownWhen: "always", component: ConnectedAppsTab },
  {
    id: "workspace-members",
    label: "Members",
    icon: "users",
    group: "Workspace",
    shownWhen: "organisation",
    component: WorkspaceMembersTab,
  },
  {
    id: "workspace-branding",
    label: "Branding",
    icon: "image",
    group: "Workspace",
    shownWhen: "organisation",
    component: WorkspaceBrandingTab,
  },
  {
    id: "workspace-danger",
    label: "Delete workspace",
    icon: "triangle-alert",
    group: "Workspace",
    shownWhen: "owned-organisation",
    component: WorkspaceDangerTab,
  },
];
