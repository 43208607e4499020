// The general shortcuts of every signed-in page: a new project, the settings page and the
// Keyboard shortcuts dialog. Every other action of the table is announced to the window, where
// the page of the active pane takes the ones it knows (the overview's edit mode, for one).
import { useCallback } from "react";
import { useNavigate } from "react-router-dom";

import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { SETTINGS_PATH } from "../desktop/menuActions/menuHandlers";

const NO_PAGE_SCOPES = [] as const;

export function GlobalShortcuts() {
  const navigate = useNavigate();
  const { openWizard } = useWizard();
  useShortcuts(
    NO_PAGE_SCOPES,
    useCallback(
      (action: string) => {
        if (action === "new-project") openWizard();
        else if (action === "open-settings") void navigate(SETTINGS_PATH);
        // The dialog's host in the app providers opens it, as for the menu item and the sidebar row.
        else if (action === "show-shortcuts") dispatchMenuAction("show-shortcuts");
      },
      [navigate, openWizard],
    ),
  );
  return null;
}
