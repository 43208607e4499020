// The people table's columns per tab, which of them show by default, and a saved choice cleaned
// against the columns that exist.
import type { PeopleTab } from "./peopleRows";

export interface PeopleColumn {
  key: string;
  label: string;
  width: number;
  locked?: boolean;
}

const characterRoleLabel: Record<PeopleTab, string> = { cast: "Character", crew: "Role", all: "Character / Role" };

export function peopleColumns(tab: PeopleTab, customFields: readonly { key: string; label: string }[]): PeopleColumn[] {
  return [
    { key: "type", label: "Type", width: 60 },
    { key: "name", label: "Name", width: 220, locked: true },
    { key: "character_role", label: characterRoleLabel[tab], width: 200 },
    { key: "status", label: "Status", width: 96 },
    { key: "shoot_days", label: "Shoot days", width: 82 },
    { key: "availability", label: "Availability", width: 260 },
    { key: "email", label: "Email", width: 220 },
    { key: "phone", label: "Phone", width: 140 },
    { key: "rate", label: "Rate", width: 120 },
    { key: "notes", label: "Notes", width: 200 },
    { key: "callsheet_confirmations", label: "Callsheet confirmations", width: 220 },
    ...(tab === "all" ? [] : customFields.map((field) => ({ key: field.key, label: field.label, width: 120 }))),
  ];
}

export const DEFAULT_VISIBLE_COLUMNS = ["type", "name", "character_role", "status", "shoot_days", "availability"] as const;

/** The saved visible keys that still exist, the locked ones always among them; defaults when nothing is saved. */
export function visibleColumnKeys(saved: unknown, columns: readonly PeopleColumn[]): string[] {
  const known = new Set(columns.map((column) => column.key));
  const chosen = Array.isArray(saved)
    ? saved.filter((key): key is string => typeof key === "string" && known.has(key))
    : [...DEFAULT_VISIBLE_COLUMNS];
  for (const column of columns) if (column.locked && !chosen.includes(column.key)) chosen.push(column.key);
  return columns.map((column) => column.key).filter((key) => chosen.includes(key));
}
