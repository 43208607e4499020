// The facts of a project as the wizard and the settings dialog edit them: the form both fill,
// how a stored project fills it, and the `projects` columns a filled form becomes.
import { format, isValid, parse } from "date-fns";

import {
  ASPECT_RATIOS,
  CUSTOM_OPTION,
  DEFAULT_CURRENCY,
  PROJECT_STAGES,
  PROJECT_TYPES,
  projectStatusForStage,
  resolveChoice,
} from "./projectOptions";
import type { Project } from "./project";

export interface ProjectFactsForm {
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

export const EMPTY_FACTS_FORM: ProjectFactsForm = {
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

export interface ResolvedFacts {
  type: string;
  stage: string;
  aspectRatio: string;
}

/** What the selects stand for; custom texts are kept as typed. */
export function resolvedFacts(form: ProjectFactsForm): ResolvedFacts {
  return {
    type: resolveChoice(form.type, form.customType),
    stage: resolveChoice(form.stage, form.customStage),
    aspectRatio: resolveChoice(form.aspectRatio, form.customAspectRatio),
  };
}

export interface ProjectFacts {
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
}

const CALENDAR_DATE = "yyyy-MM-dd";
const calendarDate = (date: Date | undefined) => (date ? format(date, CALENDAR_DATE) : null);
const trimmedOrNull = (text: string) => text.trim() || null;

/** The columns a filled form writes, the same whether it creates or edits the project. */
export function projectFactsOf(form: ProjectFactsForm): ProjectFacts {
  const facts = resolvedFacts(form);
  return {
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
  };
}

/** A stored text as a select shows it: a listed entry as itself, anything else as custom text. */
export function choiceOf(stored: string | null, options: readonly string[]): { value: string; custom: string } {
  if (!stored) return { value: "", custom: "" };
  return options.includes(stored) ? { value: stored, custom: "" } : { value: CUSTOM_OPTION, custom: stored };
}

function storedDate(text: string | null): Date | undefined {
  if (!text) return undefined;
  const date = parse(text, CALENDAR_DATE, new Date());
  return isValid(date) ? date : undefined;
}

/** The form filled from a stored project. */
export function factsFormOf(project: Project): ProjectFactsForm {
  const type = choiceOf(project.type, PROJECT_TYPES);
  const stage = choiceOf(project.stage, PROJECT_STAGES);
  const ratio = choiceOf(project.aspect_ratio, ASPECT_RATIOS);
  return {
    name: project.title,
    type: type.value,
    customType: type.custom,
    stage: stage.value,
    customStage: stage.custom,
    startDate: storedDate(project.start_date),
    endDate: storedDate(project.end_date),
    director: project.director ?? "",
    dp: project.dp ?? "",
    aspectRatio: ratio.value,
    customAspectRatio: ratio.custom,
    currency: project.currency || DEFAULT_CURRENCY,
  };
}
