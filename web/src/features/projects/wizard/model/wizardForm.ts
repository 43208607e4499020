// The new-project wizard's form: its initial values, which steps may be left, and the
// `projects` row a finished form becomes.
import { EMPTY_FACTS_FORM, projectFactsOf, type ProjectFacts, type ProjectFactsForm } from "../../model/projectFacts";
import { isChoiceComplete } from "../../model/projectOptions";

export const WIZARD_STEPS = 3;
export const LAST_STEP = WIZARD_STEPS - 1;

export type WizardForm = ProjectFactsForm;

export const INITIAL_WIZARD_FORM: WizardForm = EMPTY_FACTS_FORM;

/** Only the first step asks for anything: a name, and text beside each custom choice. */
export function isStepValid(step: number, form: WizardForm): boolean {
  if (step !== 0) return true;
  return form.name.trim() !== "" && isChoiceComplete(form.type, form.customType) && isChoiceComplete(form.stage, form.customStage);
}

export interface ProjectInsert extends ProjectFacts {
  user_id: string;
  folder_id: string | null;
  workspace_id: string;
}

export function projectInsertOf(form: WizardForm, target: { userId: string; folderId: string | null; workspaceId: string }): ProjectInsert {
  return {
    user_id: target.userId,
    ...projectFactsOf(form),
    folder_id: target.folderId,
    workspace_id: target.workspaceId,
  };
}
