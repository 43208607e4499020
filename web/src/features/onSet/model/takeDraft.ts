// The take form's values: a new take starts from the entry's last take (its clip number plus one
// and its lens, stop, frame rate, shutter and ISO), an existing one from its own values.
import { TAKE_OVERRIDE_FIELDS, type CameraReportTake, type IssueFlag, type TakeOverrideField } from "./cameraReports";

export type TakeDraft = {
  clipNumber: string;
  isGood: boolean;
  isPreferred: boolean;
  notes: string;
  issueFlags: IssueFlag[];
} & Record<TakeOverrideField, string>;

/** The clip after this one: trailing digits plus one at their old width (A001C009 → A001C010); otherwise unchanged. */
export function nextClipNumber(clip: string): string {
  const match = /^(.*?)(\d+)$/.exec(clip);
  const prefix = match?.[1] ?? "";
  const digits = match?.[2];
  if (digits === undefined) return clip;
  return prefix + String(BigInt(digits) + 1n).padStart(digits.length, "0");
}

const overridesOf = (take: CameraReportTake | undefined) =>
  Object.fromEntries(TAKE_OVERRIDE_FIELDS.map((field) => [field, take?.[field] ?? ""])) as Record<TakeOverrideField, string>;

export function newTakeDraft(previous: CameraReportTake | undefined): TakeDraft {
  return {
    clipNumber: previous?.clip_number ? nextClipNumber(previous.clip_number) : "",
    isGood: false,
    isPreferred: false,
    notes: "",
    issueFlags: [],
    ...overridesOf(previous),
  };
}

export function editTakeDraft(take: CameraReportTake): TakeDraft {
  return {
    clipNumber: take.clip_number ?? "",
    isGood: take.is_good,
    isPreferred: take.is_preferred,
    notes: take.notes ?? "",
    issueFlags: [...take.issue_flags],
    ...overridesOf(take),
  };
}

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** The columns an edited take writes; empty texts as null. */
export function takeUpdates(draft: TakeDraft): Partial<CameraReportTake> {
  return {
    clip_number: orNull(draft.clipNumber),
    is_good: draft.isGood,
    is_preferred: draft.isPreferred,
    notes: orNull(draft.notes),
    issue_flags: draft.issueFlags,
    ...(Object.fromEntries(TAKE_OVERRIDE_FIELDS.map((field) => [field, orNull(draft[field])])) as Record<TakeOverrideField, string | null>),
  };
}

/** Flips one flag, keeping the flags in their listed order. */
export function toggleFlag(flags: readonly IssueFlag[], flag: IssueFlag, order: readonly IssueFlag[]): IssueFlag[] {
  const next = new Set(flags);
  if (next.has(flag)) next.delete(flag);
  else next.add(flag);
  return order.filter((value) => next.has(value));
}
