// The people page's rows: cast and crew overview rows under one shape, which of them are shown,
// in what order, and under which group headers.
import { textOf } from "@/lib/util/unknownText";
import { departmentForRole, DEPARTMENTS } from "./departments";

export type PersonKind = "cast" | "crew";
export type PeopleTab = PersonKind | "all";
export type PeopleSortKey = "name" | "shoot_days" | "recently_added";

/** An overview row of either kind, tagged with its kind; cast rows may carry their role type. */
export type PersonRow = Record<string, unknown> & {
  id: string;
  _kind: PersonKind;
  shoot_day_count: number;
  shot_count?: number;
  is_archived?: boolean;
  created_at?: string;
  role_type?: string | null;
};

export const ROLE_TYPES = [
  { value: "lead", label: "Lead" },
  { value: "supporting", label: "Supporting" },
  { value: "featured", label: "Featured" },
  { value: "featured_extra", label: "Featured Extra" },
  { value: "background", label: "Background" },
] as const;
export type RoleType = (typeof ROLE_TYPES)[number]["value"];

export const rowKey = (row: Pick<PersonRow, "_kind" | "id">) => `${row._kind}:${row.id}`;
/** The person's name: the actor for cast, the name for crew. */
export const rowName = (row: PersonRow) => textOf(row._kind === "cast" ? row.actor_name : row.name);
/** The character (cast) or the role (crew). */
export const rowCharacterRole = (row: PersonRow) => textOf(row._kind === "cast" ? row.character_name : row.role);

export const isUnassigned = (row: PersonRow) => (row._kind === "cast" ? (row.shot_count ?? 0) === 0 : row.shoot_day_count === 0);

export function shownRows(rows: readonly PersonRow[], options: { showArchived: boolean; showUnassigned: boolean }): PersonRow[] {
  return rows.filter((row) => (options.showArchived || !row.is_archived) && (!options.showUnassigned || isUnassigned(row)));
}

const kindRank = (row: PersonRow) => (row._kind === "cast" ? 0 : 1);
const byName = (compare: (a: string, b: string) => number) => (a: PersonRow, b: PersonRow) => {
  const left = rowName(a);
  const right = rowName(b);
  if (left === "" || right === "") return (left === "" ? 0 : 1) - (right === "" ? 0 : 1);
  return compare(left, right);
};
// Newest first by when the row was made; rows without a time go last.
const byCreated = (a: PersonRow, b: PersonRow) => {
  const left = Date.parse(textOf(a.created_at));
  const right = Date.parse(textOf(b.created_at));
  return (Number.isNaN(right) ? -Infinity : right) - (Number.isNaN(left) ? -Infinity : left);
};

/** Cast before crew, then by the chosen key; equal rows keep their order. */
export function sortRows(
  rows: readonly PersonRow[],
  sortKey: PeopleSortKey,
  compare: (a: string, b: string) => number = (a, b) => a.localeCompare(b),
): PersonRow[] {
  const within =
    sortKey === "shoot_days"
      ? (a: PersonRow, b: PersonRow) => b.shoot_day_count - a.shoot_day_count
      : sortKey === "recently_added"
        ? byCreated
        : byName(compare);
  return [...rows].sort((a, b) => kindRank(a) - kindRank(b) || within(a, b));
}

export interface PeopleGroup {
  key: string;
  label: string;
  badge: string | null;
  rows: PersonRow[];
}

const memberCount = (count: number, kind: PersonKind) =>
  `${count} ${kind === "cast" ? "cast member" : "crew member"}${count === 1 ? "" : "s"}`;
export const groupCountLabel = (group: PeopleGroup) => memberCount(group.rows.length, group.rows[0]?._kind ?? "cast");

/** Crew by department, cast by tier then "Unassigned", everyone in one headerless group in All. */
export function groupRows(rows: readonly PersonRow[], tab: PeopleTab): PeopleGroup[] {
  if (tab === "all") return rows.length > 0 ? [{ key: "all", label: "", badge: null, rows: [...rows] }] : [];
  if (tab === "crew") {
    const groups = DEPARTMENTS.map((department) => ({
      key: department,
      label: department,
      rows: rows.filter((row) => departmentForRole(textOf(row.role)) === department),
    })).filter((group) => group.rows.length > 0);
    return groups.map((group, index) => ({ ...group, badge: `Dept ${index + 1}` }));
  }
  const tiers: PeopleGroup[] = ROLE_TYPES.map((type, index) => ({
    key: type.value,
    label: type.label,
    badge: `Tier ${index + 1}`,
    rows: rows.filter((row) => row.role_type === type.value),
  }));
  const known = new Set<string>(ROLE_TYPES.map((type) => type.value));
  const unassigned = rows.filter((row) => !known.has(textOf(row.role_type)));
  return [...tiers, { key: "unassigned", label: "Unassigned", badge: null, rows: unassigned }].filter((group) => group.rows.length > 0);
}

/** "<pay_rate> /<unit>" for a non-zero rate, else null. */
export function rateText(row: PersonRow): string | null {
  const rate = Number(row.pay_rate);
  if (row.pay_rate === null || row.pay_rate === undefined || !Number.isFinite(rate) || rate === 0) return null;
  return `${rate} /${textOf(row.pay_rate_unit) || "day"}`;
}
