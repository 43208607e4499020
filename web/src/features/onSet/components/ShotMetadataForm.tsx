// "Shot <n>: Metadata": every field of a shot entry in four sections; Save writes them as typed.
import { useEffect, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { ENTRY_TEXT_FIELDS, type CameraReportShot, type EntryTextField } from "../model/cameraReports";
import { METADATA_SECTIONS } from "../model/entryFields";

type Values = Record<EntryTextField, string>;

const valuesOf = (entry: CameraReportShot | null): Values =>
  Object.fromEntries(ENTRY_TEXT_FIELDS.map((field) => [field, entry?.[field] ?? ""])) as Values;

export function ShotMetadataForm({
  entry,
  readOnly,
  saving,
  onClose,
  onSave,
}: {
  entry: CameraReportShot | null;
  readOnly: boolean;
  saving: boolean;
  onClose(): void;
  onSave(values: Values): void;
}) {
  const [values, setValues] = useState<Values>(() => valuesOf(entry));
  const entryId = entry?.id;
  useEffect(() => {
    setValues(valuesOf(entry));
    // Prefilled once per opened entry; outside changes while typing do not overwrite the form.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [entryId]);
  const number = entry?.shot_number?.trim();
  const set = (field: EntryTextField, value: string) => setValues((current) => ({ ...current, [field]: value }));

  return (
    <Modal open={entry !== null} onOpenChange={(open) => !open && onClose()}>
      <Modal.Content
        size="lg"
        title={number ? `Shot ${number}: Metadata` : "Shot Metadata"}
        footer={
          <>
            <Button variant="secondary" onClick={onClose}>
              Cancel
            </Button>
            {!readOnly && (
              <Button variant="primary" loading={saving} disabled={saving} onClick={() => onSave(values)}>
                Save
              </Button>
            )}
          </>
        }
      >
        <div className="flex flex-col gap-5">
          {METADATA_SECTIONS.map((section) => (
            <section key={section.title} className="flex flex-col gap-2">
              <h4 className="text-[12px] font-semibold uppercase tracking-wide text-[var(--text-sec)]">{section.title}</h4>
              <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
                {section.fields.map(({ field, label, wide }) =>
                  wide ? (
                    <div key={field} className="col-span-full">
                      <Textarea
                        label={label}
                        rows={2}
                        value={values[field]}
                        disabled={readOnly}
                        onChange={(event) => set(field, event.target.value)}
                      />
                    </div>
                  ) : (
                    <Input
                      key={field}
                      label={label}
                      value={values[field]}
                      disabled={readOnly}
                      onChange={(event) => set(field, event.target.value)}
                    />
                  ),
                )}
              </div>
            </section>
          ))}
        </div>
      </Modal.Content>
    </Modal>
  );
}
