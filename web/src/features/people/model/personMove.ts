// Moving a person between cast and crew: what the page shows before the move (the details it
// clears), what the user must give, and the words for a move that failed.
import { plural } from "@/lib/util/plural";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

import { normalizeCastName } from "./castLabel";
import { ROLE_TYPES, type PersonKind } from "./peopleRows";

export type { PersonKind };

export const otherKind = (kind: PersonKind): PersonKind => (kind === "cast" ? "crew" : "cast");

/** The member's row as the table returns it; only the named columns are read here. */
export type MoveSourceRow = Record<string, unknown> & { id: string; project_id: string };

export interface MoveDayRow {
  shoot_day_id: string;
  call_time: string | null;
  role_override: string | null;
  notes: string | null;
  is_removed: boolean;
  hmu_time?: string | null;
  pickup_time?: string | null;
  status?: string | null;
  wrap_time?: string | null;
}

export interface MoveCustomField {
  fieldId: string;
  label: string;
  value: string;
}

export interface MovePreview {
  projectId: string;
  source: { kind: PersonKind; row: MoveSourceRow };
  to: PersonKind;
  displayName: string;
  dayRows: MoveDayRow[];
  shotLinkCount: number;
  customFields: MoveCustomField[];
  shootDays: { id: string; label: string }[];
  /** The usual role of the saved contact the person came from, to start the crew role with. */
  contactDefaultRole: string | null;
}

export type MoveInput = { to: "crew"; name?: string; role: string } | { to: "cast"; characterName: string };

export interface MoveResult {
  newId: string;
  from: PersonKind;
  to: PersonKind;
  callsheetsPatched: number;
}

const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

export function moveDisplayName(kind: PersonKind, row: Record<string, unknown>): string {
  if (kind === "crew") return text(row.name);
  return text(row.actor_name) || text(row.character_name);
}

export interface MoveLoss {
  label: string;
  value: string;
}

function dayLabel(preview: MovePreview, dayId: string): string {
  return preview.shootDays.find((day) => day.id === dayId)?.label ?? "a day";
}

function talentCallDetails(preview: MovePreview): string {
  return preview.dayRows
    .map((row) => {
      const parts = [
        text(row.hmu_time) ? `HMU ${text(row.hmu_time)}` : "",
        text(row.pickup_time) ? `pickup ${text(row.pickup_time)}` : "",
        text(row.status) ? `status ${text(row.status)}` : "",
      ].filter(Boolean);
      return parts.length > 0 ? `${dayLabel(preview, row.shoot_day_id)}: ${parts.join(", ")}` : "";
    })
    .filter(Boolean)
    .join("; ");
}

function wrapTimes(preview: MovePreview): string {
  return preview.dayRows
    .filter((row) => text(row.wrap_time))
    .map((row) => `${dayLabel(preview, row.shoot_day_id)}: ${text(row.wrap_time)}`)
    .join("; ");
}

/** The details of the person that the other kind has no place for, in the order they are shown. */
export function moveLossList(preview: MovePreview): MoveLoss[] {
  const row = preview.source.row;
  const losses: MoveLoss[] = [];
  const add = (label: string, value: string) => {
    if (value) losses.push({ label, value });
  };
  if (preview.source.kind === "cast") {
    const character = text(row.character_name);
    const actor = text(row.actor_name);
    if (!(actor && normalizeCastName(actor) === normalizeCastName(character))) add("Character name", character);
    add("Agent", text(row.agent_name));
    add("Union status", text(row.union_status));
    add("Role type", ROLE_TYPES.find((type) => type.value === text(row.role_type))?.label ?? "");
    add("Shot list assignments", preview.shotLinkCount > 0 ? plural(preview.shotLinkCount, "shot") : "");
    add("Talent call details", talentCallDetails(preview));
  } else {
    const role = text(row.role);
    const status = text(row.status);
    add("Role", role.toLowerCase() === "crew" ? "" : role);
    add("Status", status === "pending" ? "" : status);
    add("Wrap times", wrapTimes(preview));
  }
  for (const field of preview.customFields) add(field.label, field.value);
  return losses;
}

/** "2 cast details will be cleared"; the kind is the one the person leaves. */
export function lossHeading(count: number, from: PersonKind): string {
  return `${plural(count, `${from} detail`)} will be cleared`;
}

export const DUPLICATE_CHARACTER_TEXT = "Already a character in this project.";

export function isExistingCharacter(name: string, existingCharacterNames: readonly string[]): boolean {
  const wanted = normalizeCastName(name);
  return wanted !== "" && existingCharacterNames.some((existing) => normalizeCastName(existing) === wanted);
}

/** What the move needs and the user has not given yet, or null when it can run. */
export function moveInputProblem(preview: MovePreview, input: MoveInput): string | null {
  if (input.to === "crew") {
    const name = text(input.name) || text(preview.source.row.actor_name);
    if (!name) return "A crew member needs a name";
    if (!text(input.role)) return "A crew member needs a role";
    return null;
  }
  return text(input.characterName) ? null : "A cast member needs a character name";
}

const errorCode = (error: unknown) =>
  error && typeof error === "object" && typeof (error as { code?: unknown }).code === "string" ? (error as { code: string }).code : "";

export const MOVE_PREVIEW_FAILED_TEXT = "Could not check what this person is linked to";
export const PERSON_GONE_TEXT = "This person no longer exists";

/** The move runs as one transaction, so a failure always means nothing moved. */
export function moveErrorText(error: unknown): string {
  switch (errorCode(error)) {
    case "23505":
      return "A cast member with that character name already exists in this project";
    case "P0002":
      return PERSON_GONE_TEXT;
    default:
      return writeErrorCopy(error);
  }
}
