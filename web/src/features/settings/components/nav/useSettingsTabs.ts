// The tabs this user sees, the one the address opens, and the moves between them.
import { useCallback, useMemo } from "react";
import { useLocation, useSearchParams } from "react-router-dom";

import { useLayoutSandboxEnabled } from "@/lib/preset/useLayoutSandboxEnabled";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { availableTabs, backToProject, currentTab } from "../../model/tabAvailability";
import { SETTINGS_TABS, type SettingsTab, type SettingsTabId } from "../settingsTabs";

export interface SettingsTabsState {
  tabs: SettingsTab[];
  current: SettingsTab;
  openTab: (id: SettingsTabId) => void;
  backTo: string | null;
}

export function useSettingsTabs(): SettingsTabsState {
  const { isLayoutSandboxEnabled } = useLayoutSandboxEnabled();
  const { currentWorkspace } = useActiveWorkspace();
  const userId = useAuth().user?.id;
  const [params, setParams] = useSearchParams();
  const location = useLocation();
  const state: unknown = location.state;

  const organisation = currentWorkspace?.type === "organisation";
  const owns = currentWorkspace !== undefined && currentWorkspace.owner_id === userId;
  const tabs = useMemo(
    () => availableTabs(SETTINGS_TABS, { layoutSandbox: isLayoutSandboxEnabled, organisationWorkspace: organisation, ownsWorkspace: owns }),
    [isLayoutSandboxEnabled, organisation, owns],
  );
  // Keeping the navigation state lets "Back to project" survive any number of tab changes.
  const openTab = useCallback((id: SettingsTabId) => setParams({ tab: id }, { state }), [setParams, state]);

  return { tabs, current: currentTab(tabs, params.get("tab")), openTab, backTo: backToProject(state) };
}
