// The fields of a project's facts, shared by the new-project wizard and the settings dialog so
// that both ask the same way and keep the same limits.
import { DateRangePicker } from "@/components/primitives/DatePicker";
import { Input } from "@/components/primitives/Input";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import type { ProjectFactsForm } from "../model/projectFacts";
import { ASPECT_RATIOS, PROJECT_STAGES, PROJECT_TYPES } from "../model/projectOptions";
import { ChoiceField } from "./ChoiceField";
import { RequiredLabel } from "./RequiredLabel";

installStyleOnce(
  "rk-project-fact-fields",
  ".rk-project-fact-pair { display: grid; gap: 16px; grid-template-columns: 1fr; }" +
    "@media (min-width: 768px) { .rk-project-fact-pair { grid-template-columns: 1fr 1fr; } }",
);

export interface FactFieldProps {
  form: ProjectFactsForm;
  update(patch: Partial<ProjectFactsForm>): void;
}

export function ProjectNameField({ form, update, id, autoFocus = false }: FactFieldProps & { id: string; autoFocus?: boolean }) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <RequiredLabel htmlFor={id}>Project Name</RequiredLabel>
      <Input
        id={id}
        autoFocus={autoFocus}
        placeholder="Enter project name"
        maxLength={100}
        value={form.name}
        onChange={(event) => update({ name: event.target.value })}
      />
    </div>
  );
}

export function ProjectTypeField({ form, update }: FactFieldProps) {
  return (
    <ChoiceField
      label="Project Type"
      emptyLabel="Select type"
      options={PROJECT_TYPES}
      value={form.type}
      custom={form.customType}
      customPlaceholder="Enter custom type"
      customMaxLength={50}
      onChange={({ value, custom }) => update({ type: value, customType: custom })}
    />
  );
}

export function ProjectStageField({ form, update }: FactFieldProps) {
  return (
    <ChoiceField
      label="Project Stage"
      emptyLabel="Select stage"
      options={PROJECT_STAGES}
      value={form.stage}
      custom={form.customStage}
      customPlaceholder="Enter custom stage"
      customMaxLength={50}
      onChange={({ value, custom }) => update({ stage: value, customStage: custom })}
    />
  );
}

export function ShootDatesField({ form, update }: FactFieldProps) {
  return (
    <DateRangePicker
      label="Shoot Dates"
      placeholder="Select shoot date range"
      value={form.startDate || form.endDate ? { from: form.startDate, to: form.endDate } : undefined}
      onChange={(range) => update({ startDate: range.from, endDate: range.to })}
    />
  );
}

/** Director and director of photography, side by side from the medium breakpoint. */
export function CrewFields({ form, update }: FactFieldProps) {
  return (
    <div className="rk-project-fact-pair">
      <Input label="Director" maxLength={100} value={form.director} onChange={(event) => update({ director: event.target.value })} />
      <Input label="Director of Photography" maxLength={100} value={form.dp} onChange={(event) => update({ dp: event.target.value })} />
    </div>
  );
}

export function AspectRatioField({ form, update, customMaxLength }: FactFieldProps & { customMaxLength: number }) {
  return (
    <ChoiceField
      label="Aspect Ratio"
      emptyLabel="Select ratio"
      options={ASPECT_RATIOS}
      value={form.aspectRatio}
      custom={form.customAspectRatio}
      customPlaceholder="e.g. 2.76:1"
      customMaxLength={customMaxLength}
      onChange={({ value, custom }) => update({ aspectRatio: value, customAspectRatio: custom })}
    />
  );
}
