// The new-project wizard's form: its initial values, which steps may be left, and the
// `projects` row a finished form becomes.
import { format } from "date-fns";

import { DEFAULT_CURRENCY, isChoiceComplete, projectStatusForStage, resolveChoice } from "../model/projectOptions";

export const WIZARD_STEPS = 3;
export const LAST_STEP = WIZARD_STEPS - 1;

export interface WizardForm {
  name: string;
  type: string;
  customType: string;
  stage: string;
  customStage: string;
  startDate: Date | undefined;
  endDate: Date | undefined;
  director: string;
  dp: string;
  aspectRatio: string;
  customAspectRatio: string;
  currency: string;
}

export const INITIAL_WIZARD_FORM: WizardForm = {
  name: "",
  type: "",
  customType: "",
  stage: "",
  customStage: "",
  startDate: undefined,
  endDate: undefined,
  director: "",
  dp: "",
  aspectRatio: "",
  customAspectRatio: "",
  currency: DEFAULT_CURRENCY,
};

/** Only the first step asks for anything: a name, and text beside each custom choice. */
export function isStepValid(step: number, form: WizardForm): boolean {
  if (step !== 0) return true;
  return form.name.trim() !== "" && isChoiceComplete(form.type, form.customType) && isChoiceComplete(form.stage, form.customStage);
}

export interface ResolvedFacts {
  type: string;
  stage: string;
  aspectRatio: string;
}

/** What the selects stand for; custom texts are kept as typed. */
export function resolvedFacts(form: WizardForm): ResolvedFacts {
  return {
    type: resolveChoice(form.type, form.customType),
    stage: resolveChoice(form.stage, form.customStage),
    aspectRatio: resolveChoice(form.aspectRatio, form.customAspectRatio),
  };
}

const calendarDate = (date: Date | undefined) => (date ? format(date, "yyyy-MM-dd") : null);
const trimmedOrNull = (text: string) => text.trim() || null;

export interface ProjectInsert {
  user_id: string;
  title: string;
  type: string | null;
  stage: string | null;
  status: string;
  currency: string;
  start_date: string | null;
  end_date: string | null;
  director: string | null;
  dp: string | null;
  aspect_ratio: string | null;
  folder_id: string | null;
  workspace_id: string;
}

export function projectInsertOf(
  form: WizardForm,
  target: { userId: string; folderId: string | null; workspaceId: string },
): ProjectInsert {
  const facts = resolvedFacts(form);
  return {
    user_id: target.userId,
    title: form.name.trim(),
    type: facts.type || null,
    stage: facts.stage || null,
    status: projectStatusForStage(facts.stage),
    currency: form.currency || DEFAULT_CURRENCY,
    start_date: calendarDate(form.startDate),
    end_date: calendarDate(form.endDate),
    director: trimmedOrNull(form.director),
    dp: trimmedOrNull(form.dp),
    aspect_ratio: facts.aspectRatio || null,
    folder_id: target.folderId,
    workspace_id: target.workspaceId,
  };
}
