// The project settings form: the project's facts plus the clock format forced on its members,
// filled afresh from the stored project and turned back into the columns to update.
import { factsFormOf, projectFactsOf, type ProjectFacts, type ProjectFactsForm } from "../../model/projectFacts";
import type { Project } from "../../model/project";

export interface SettingsForm extends ProjectFactsForm {
  /** "12h", "24h", or empty for each member's own preference. */
  timeFormat: string;
}

export const TIME_DISPLAY_OPTIONS: readonly { value: string; label: string }[] = [
  { value: "", label: "Follow each member's preference (default)" },
  { value: "12h", label: "12-hour for everyone" },
  { value: "24h", label: "24-hour for everyone" },
];

export function settingsFormOf(project: Project): SettingsForm {
  return { ...factsFormOf(project), timeFormat: project.time_format ?? "" };
}

export interface ProjectSettingsPatch extends ProjectFacts {
  time_format?: string | null;
}

/** The update a saved form makes; the clock format is written only when it changed. */
export function settingsPatchOf(form: SettingsForm, project: Project): ProjectSettingsPatch {
  const facts = projectFactsOf(form);
  return form.timeFormat === (project.time_format ?? "") ? facts : { ...facts, time_format: form.timeFormat || null };
}
