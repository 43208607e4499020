// The three steps of the new-project wizard: name, type and stage; production facts; review.
import { format } from "date-fns";
import type { ReactNode } from "react";

import { DateRangePicker } from "../../../components/primitives/DatePicker";
import { Input } from "../../../components/primitives/Input";
import { ChoiceField } from "../components/ChoiceField";
import { RequiredLabel } from "../components/RequiredLabel";
import { ASPECT_RATIOS, PROJECT_STAGES, PROJECT_TYPES } from "../model/projectOptions";
import { resolvedFacts, type WizardForm } from "./wizardForm";

export interface StepProps {
  form: WizardForm;
  update(patch: Partial<WizardForm>): void;
}

const column = { display: "flex", flexDirection: "column", gap: 16 } as const;

export function NameStep({ form, update }: StepProps) {
  return (
    <div style={column}>
      <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
        <RequiredLabel htmlFor="new-project-name">Project Name</RequiredLabel>
        <Input
          id="new-project-name"
          autoFocus
          placeholder="Enter project name"
          maxLength={100}
          value={form.name}
          onChange={(event) => update({ name: event.target.value })}
        />
      </div>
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
    </div>
  );
}

export function ProductionStep({ form, update }: StepProps) {
  return (
    <div style={column}>
      <DateRangePicker
        label="Shoot Dates"
        placeholder="Select shoot date range"
        value={form.startDate || form.endDate ? { from: form.startDate, to: form.endDate } : undefined}
        onChange={(range) => update({ startDate: range.from, endDate: range.to })}
      />
      <div className="rk-wizard-pair">
        <Input label="Director" maxLength={100} value={form.director} onChange={(event) => update({ director: event.target.value })} />
        <Input label="Director of Photography" maxLength={100} value={form.dp} onChange={(event) => update({ dp: event.target.value })} />
      </div>
      <ChoiceField
        label="Aspect Ratio"
        emptyLabel="Select ratio"
        options={ASPECT_RATIOS}
        value={form.aspectRatio}
        custom={form.customAspectRatio}
        customPlaceholder="e.g. 2.76:1"
        customMaxLength={20}
        onChange={({ value, custom }) => update({ aspectRatio: value, customAspectRatio: custom })}
      />
    </div>
  );
}

const EMPTY_VALUE = "—";
const shown = (text: string) => text.trim() || EMPTY_VALUE;
const shownDate = (date: Date | undefined) => (date ? format(date, "dd MMM yyyy") : EMPTY_VALUE);

function SpecRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div style={{ display: "flex", justifyContent: "space-between", gap: 16, padding: "8px 0", borderBottom: "1px solid var(--border)" }}>
      <dt style={{ color: "var(--text-sec)" }}>{label}</dt>
      <dd style={{ margin: 0, textAlign: "right", color: "var(--text-pri)" }}>{children}</dd>
    </div>
  );
}

export function ReviewStep({ form }: Pick<StepProps, "form">) {
  const facts = resolvedFacts(form);
  return (
    <section aria-labelledby="new-project-spec-sheet">
      <h3 id="new-project-spec-sheet" style={{ margin: "0 0 8px", fontSize: 14, fontWeight: 600 }}>
        Digital Spec Sheet
      </h3>
      <dl style={{ margin: 0 }}>
        <SpecRow label="Name">{shown(form.name)}</SpecRow>
        <SpecRow label="Type">{shown(facts.type)}</SpecRow>
        <SpecRow label="Stage">{shown(facts.stage)}</SpecRow>
        <SpecRow label="Start">{shownDate(form.startDate)}</SpecRow>
        <SpecRow label="End">{shownDate(form.endDate)}</SpecRow>
        <SpecRow label="Director">{shown(form.director)}</SpecRow>
        <SpecRow label="Director of Photography">{shown(form.dp)}</SpecRow>
        <SpecRow label="Aspect Ratio">{shown(facts.aspectRatio)}</SpecRow>
      </dl>
    </section>
  );
}
