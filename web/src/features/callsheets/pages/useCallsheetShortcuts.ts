// The call-sheet pages' shortcuts: a new project, and the settings.
import { useNavigate } from "react-router-dom";

import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";

export function useCallsheetShortcuts(): void {
  const { openWizard } = useWizard();
  const navigate = useNavigate();
  useShortcuts("callsheets", (action) => {
    if (action === "new-project") openWizard();
    else if (action === "open-settings") navigate("/settings");
  });
}
