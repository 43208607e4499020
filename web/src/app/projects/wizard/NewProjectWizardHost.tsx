// Draws the new-project wizard once for the whole application, from the wizard state.
import { PendingNewProjectWizard } from "./PendingNewProjectWizard";
import { useWizard } from "./WizardProvider";

export function NewProjectWizardHost() {
  const { wizardOpen, closeWizard } = useWizard();
  return <PendingNewProjectWizard open={wizardOpen} onClose={closeWizard} />;
}
