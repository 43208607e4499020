// Draws the new-project wizard once for the whole application, from the wizard state, and opens
// the new project's page once it exists.
import { useCallback } from "react";
import { useNavigate } from "react-router-dom";

import { NewProjectWizard } from "./NewProjectWizard";
import { useWizard } from "./WizardProvider";

export function NewProjectWizardHost() {
  const { wizardOpen, wizardFolderId, closeWizard } = useWizard();
  const navigate = useNavigate();
  const openProject = useCallback((projectId: string) => navigate(`/project/${projectId}`), [navigate]);
  return <NewProjectWizard open={wizardOpen} folderId={wizardFolderId} onClose={closeWizard} onCreated={openProject} />;
}
