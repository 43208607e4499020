// The public gear list of a project: its links as the table returns them, their scope (which
// departments and which owners a link shows) and how both are named on screen.
import { plural } from "@/lib/util/plural";
import { getPublicAppOrigin } from "@/lib/host/host";

import { itemDepartment } from "../packages/equipmentPackage";

export interface GearShare {
  id: string;
  project_id: string;
  label: string | null;
  filter_departments: string[];
  /** Owner names; the empty text stands for items without an owner. */
  filter_owners: string[];
  token: string;
  is_active: boolean;
  shared_at: string | null;
  created_at: string;
  created_by: string | null;
  revoked_at: string | null;
  expires_at: string | null;
}

export const GEAR_SHARE_COLUMNS =
  "id, project_id, label, filter_departments, filter_owners, token, is_active, shared_at, created_at, created_by, revoked_at, expires_at";

export interface GearShareScope {
  departments: string[];
  owners: string[];
}

export const UNTITLED_GEAR_LINK = "Untitled link";
export const UNASSIGNED_OWNER_LABEL = "Unassigned";

const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];

export function parseGearShareScope(row: { filter_departments?: unknown; filter_owners?: unknown } | null | undefined): GearShareScope {
  return { departments: texts(row?.filter_departments), owners: texts(row?.filter_owners) };
}

/** "All gear", else "<departments> · <owners>" in counts. */
export function describeGearShareScope(scope: GearShareScope): string {
  if (scope.departments.length === 0 && scope.owners.length === 0) return "All gear";
  const departments = scope.departments.length === 0 ? "All departments" : plural(scope.departments.length, "department");
  const owners = scope.owners.length === 0 ? "All owners" : plural(scope.owners.length, "owner");
  return `${departments} · ${owners}`;
}

export function gearShareUrl(token: string, origin: string = getPublicAppOrigin()): string {
  return `${origin}/share/gear/${token}`;
}

export interface GearOwnerOption {
  /** The owner as written; the empty text for items without one. */
  key: string;
  label: string;
}

/** Every distinct owner of the items (ignoring case, as first written), then "Unassigned" when an item has none. */
export function gearOwnerOptions(items: readonly { ownership: string | null }[]): GearOwnerOption[] {
  const owners = new Map<string, string>();
  let unassigned = false;
  for (const item of items) {
    const owner = item.ownership?.trim() ?? "";
    if (!owner) unassigned = true;
    else if (!owners.has(owner.toLowerCase())) owners.set(owner.toLowerCase(), owner);
  }
  const options = [...owners.values()].sort((a, b) => a.localeCompare(b)).map((owner) => ({ key: owner, label: owner }));
  return unassigned ? [...options, { key: "", label: UNASSIGNED_OWNER_LABEL }] : options;
}

/** The department values in use, sorted; a blank category counts as "other". */
export function gearCategoryOptions(items: readonly { category: string | null }[]): string[] {
  return [...new Set(items.map((item) => itemDepartment(item.category)))].sort();
}
