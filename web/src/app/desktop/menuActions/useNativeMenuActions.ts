// The application menu's handler table, wired to the router, the new-project wizard and the shell;
// it also runs the desktop updater, whose manual check the menu starts.
import { useMemo } from "react";
import { useNavigate } from "react-router-dom";
import { toast } from "sonner";

import { HELP_SITE_URL } from "@/lib/deployment/buildSettings";
import { openExternal } from "@/lib/desktop/externalLinks";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { desktopBridge, WINDOW_COMMANDS } from "@/lib/desktop/desktopBridge";
import { useDesktopUpdater } from "../updates/useDesktopUpdater";
import { menuHandlers } from "./menuHandlers";
import { useShellMenuActionListener } from "./useShellMenuActionListener";

export function useNativeMenuActions(): void {
  const navigate = useNavigate();
  const { openWizard } = useWizard();
  const handlers = useMemo(
    () =>
      menuHandlers({
        navigate: (to) => void navigate(to),
        openNewProjectWizard: () => openWizard(),
        closeWindow: () =>
          void desktopBridge()
            ?.invoke(WINDOW_COMMANDS.close)
            .catch(() => undefined),
        openHelp: () => openExternal(HELP_SITE_URL),
        tell: (text) => toast.info(text),
      }),
    [navigate, openWizard],
  );
  useShellMenuActionListener(handlers);
  useDesktopUpdater();
}
