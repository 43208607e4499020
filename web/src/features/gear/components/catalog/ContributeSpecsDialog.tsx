// "Contribute Spec Data": values a user knows for a catalogue entry's missing or doubtful
// technical figures.
// Every value is read with its unit first; a unit a field does not know is pointed out and nothing
// is sent until it is fixed.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Textarea } from "@/components/primitives/Input/Textarea";
import { Modal } from "@/components/primitives/Modal";
import type { GearCatalogItem } from "../../model/catalog/catalogEntry";
import { SPEC_CONTRIBUTION_FIELDS, normalizeSpecInput, type SpecContributionField } from "../../model/catalog/specContribution";
import { useGearSpecContribution } from "../../data/catalog/useGearSpecContribution";

export interface ContributeSpecsDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  catalogItem: GearCatalogItem;
}

function currentValue(entry: GearCatalogItem, field: SpecContributionField): string | null {
  const value = (entry as unknown as Record<string, unknown>)[field.fieldName];
  if (value === null || value === undefined || value === "") return null;
  if (Array.isArray(value)) return value.length === 0 ? null : value.join(", ");
  return String(value);
}

export function ContributeSpecsDialog({ open, onOpenChange, catalogItem }: ContributeSpecsDialogProps) {
  const [values, setValues] = useState<Record<string, string>>({});
  const [evidence, setEvidence] = useState("");
  const contribute = useGearSpecContribution();

  const filled = SPEC_CONTRIBUTION_FIELDS.filter((field) => (values[field.fieldName] ?? "").trim() !== "");
  const readings = filled.map((field) => ({ field, reading: normalizeSpecInput(field.normalizer, values[field.fieldName] ?? "") }));
  const errors = new Map(readings.flatMap(({ field, reading }) => (reading.ok ? [] : [[field.fieldName, reading.error] as const])));
  const count = filled.length;

  const close = () => {
    setValues({});
    setEvidence("");
    onOpenChange(false);
  };

  const send = async () => {
    const fields = readings.flatMap(({ field, reading }) =>
      reading.ok ? [{ fieldName: field.fieldName, rawInput: values[field.fieldName] ?? "", normalized: reading.value }] : [],
    );
    try {
      await contribute.mutateAsync({ catalogItemId: catalogItem.id, fields, evidence });
    } catch {
      return; // the hook has said why; the values stay for another try
    }
    close();
  };

  const fieldInput = (field: SpecContributionField, current: string | null) => {
    const label = `${field.label}${field.unit ? ` (${field.unit})` : ""}${current !== null ? ` current: ${current}` : ""}`;
    const common = {
      label,
      placeholder: field.placeholder,
      value: values[field.fieldName] ?? "",
      helperText: errors.get(field.fieldName),
      state: errors.has(field.fieldName) ? ("error" as const) : ("default" as const),
    };
    const change = (text: string) => setValues((previous) => ({ ...previous, [field.fieldName]: text }));
    return field.fieldName === "notes" ? (
      <Textarea key={field.fieldName} rows={3} maxLength={2000} {...common} onChange={(e) => change(e.target.value)} />
    ) : (
      <Input key={field.fieldName} maxLength={200} {...common} onChange={(e) => change(e.target.value)} />
    );
  };

  const missing = SPEC_CONTRIBUTION_FIELDS.filter((field) => currentValue(catalogItem, field) === null);
  const existing = SPEC_CONTRIBUTION_FIELDS.filter((field) => currentValue(catalogItem, field) !== null);
  return (
    <Modal open={open} onOpenChange={(next) => (next ? onOpenChange(true) : close())}>
      <Modal.Content
        size="md"
        title="Contribute Spec Data"
        description={`Add data for ${catalogItem.canonical_name}. Fill in any fields you know. Empty fields are ignored.`}
        footer={
          <>
            <span className="mr-auto text-xs text-[var(--text-ter)]">{`${count} field${count === 1 ? "" : "s"} to submit`}</span>
            <Button variant="secondary" onClick={close}>
              Cancel
            </Button>
            <Button variant="primary" disabled={count === 0 || errors.size > 0 || contribute.isPending} onClick={() => void send()}>
              {count > 0 ? `Contribute (${count})` : "Contribute"}
            </Button>
          </>
        }
      >
        <div className="flex max-h-[60vh] flex-col gap-3 overflow-y-auto">
          {missing.length > 0 && <h3 className="text-xs font-semibold uppercase text-[var(--text-ter)]">Missing data</h3>}
          {missing.map((field) => fieldInput(field, null))}
          {existing.length > 0 && <h3 className="text-xs font-semibold uppercase text-[var(--text-ter)]">Update existing</h3>}
          {existing.map((field) => fieldInput(field, currentValue(catalogItem, field)))}
          <Input
            label="Source / evidence (optional, applies to all)"
            placeholder="e.g. spec sheet, measured on set…"
            maxLength={500}
            value={evidence}
            onChange={(e) => setEvidence(e.target.value)}
          />
        </div>
      </Modal.Content>
    </Modal>
  );
}
