// The three steps of the new-project wizard: name, type and stage; production facts; review.
import { format } from "date-fns";
import type { ReactNode } from "react";

import {
  AspectRatioField,
  CrewFields,
  ProjectNameField,
  ProjectStageField,
  ProjectTypeField,
  ShootDatesField,
  type FactFieldProps,
} from "../../components/ProjectFactFields";
import { resolvedFacts } from "../../model/projectFacts";

export type StepProps = FactFieldProps;

const column = { display: "flex", flexDirection: "column", gap: 16 } as const;

export function NameStep({ form, update }: StepProps) {
  return (
    <div style={column}>
      <ProjectNameField id="new-project-name" autoFocus form={form} update={update} />
      <ProjectTypeField form={form} update={update} />
      <ProjectStageField form={form} update={update} />
    </div>
  );
}

export function ProductionStep({ form, update }: StepProps) {
  return (
    <div style={column}>
      <ShootDatesField form={form} update={update} />
      <CrewFields form={form} update={update} />
      <AspectRatioField form={form} update={update} customMaxLength={20} />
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
