// Draws the new-project wizard once for the whole application, from the wizard state, and opens
// the new project's page once it exists. A project made here is the one the guided tour walks
// through.
import { useCallback } from "react";
import { useNavigate } from "react-router-dom";

import { useTour, useTourValidationCallback } from "@/features/collaboration/tour/components/GuidedTour";
import { NewProjectWizard } from "./NewProjectWizard";
import { useWizard } from "./WizardProvider";

export function NewProjectWizardHost() {
  const { wizardOpen, wizardFolderId, closeWizard } = useWizard();
  const navigate = useNavigate();
  const { setOnboardingProjectId } = useTour();
  const reportCreated = useTourValidationCallback("projectCreated");
  const openProject = useCallback(
    (projectId: string) => {
      setOnboardingProjectId(projectId);
      reportCreated();
      navigate(`/project/${projectId}`);
    },
    [navigate, setOnboardingProjectId, reportCreated],
  );
  return <NewProjectWizard open={wizardOpen} folderId={wizardFolderId} onClose={closeWizard} onCreated={openProject} />;
}
