// "Report Details": the report's crew, camera and notes; each field saves half a second after its
// last keystroke (an empty one as null) and follows changes made elsewhere while it is not edited.
import { useEffect, useRef, useState } from "react";

import { Input, Textarea } from "@/components/primitives/Input";
import type { CameraReport } from "../model/cameraReports";

export const DETAIL_SAVE_DELAY_MS = 500;

type DetailField = "director" | "camera_operator" | "first_ac" | "second_ac" | "camera_model" | "notes";

const FIELDS: readonly { field: DetailField; label: string }[] = [
  { field: "director", label: "Director" },
  { field: "camera_operator", label: "Camera / DOP" },
  { field: "first_ac", label: "1st AC" },
  { field: "second_ac", label: "2nd AC" },
  { field: "camera_model", label: "Camera Model" },
];

function DetailInput({
  field,
  label,
  stored,
  disabled,
  onSave,
}: {
  field: DetailField;
  label: string;
  stored: string | null;
  disabled: boolean;
  onSave(field: DetailField, value: string | null): void;
}) {
  const [value, setValue] = useState(stored ?? "");
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const typing = useRef(false);
  useEffect(() => {
    if (!typing.current) setValue(stored ?? "");
  }, [stored]);
  useEffect(() => () => clearTimeout(timer.current), []);
  const change = (next: string) => {
    setValue(next);
    typing.current = true;
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      typing.current = false;
      const saved = next.trim() === "" ? null : next;
      if (saved !== stored) onSave(field, saved);
    }, DETAIL_SAVE_DELAY_MS);
  };
  if (field === "notes")
    return (
      <Textarea
        label={label}
        placeholder="Report notes…"
        rows={3}
        value={value}
        disabled={disabled}
        onChange={(event) => change(event.target.value)}
      />
    );
  return <Input label={label} placeholder="—" value={value} disabled={disabled} onChange={(event) => change(event.target.value)} />;
}

export function ReportDetails({
  report,
  disabled,
  onSave,
}: {
  report: CameraReport;
  disabled: boolean;
  onSave(field: DetailField, value: string | null): void;
}) {
  return (
    <details className="rounded-[var(--radius-md)] border border-[var(--border-sub)] px-3 py-2">
      <summary className="cursor-pointer text-[13px] font-semibold">Report Details</summary>
      <div className="mt-3 grid grid-cols-1 gap-3 sm:grid-cols-2">
        {FIELDS.map(({ field, label }) => (
          <DetailInput key={field} field={field} label={label} stored={report[field]} disabled={disabled} onSave={onSave} />
        ))}
        <div className="sm:col-span-2">
          <DetailInput field="notes" label="Notes" stored={report.notes} disabled={disabled} onSave={onSave} />
        </div>
      </div>
    </details>
  );
}
