// The gear department vocabulary: the built-in categories, then the user's own departments.
import { capitalised } from "@/lib/util/capitalised";
import { EQUIPMENT_CATEGORIES } from "./equipment";

export interface UserDepartmentRow {
  id: string;
  user_id: string;
  value: string;
  label: string;
  created_at: string;
}

export interface GearDepartment {
  value: string;
  label: string;
  isCustom: boolean;
  /** The `user_departments` row of a custom department. */
  id?: string;
}

export const DEPARTMENT_NAME_REQUIRED = "Department name required";
const OTHER = "other";

export function departmentSlug(name: string): string {
  return name
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
}

/** The built-ins without "other", then the user's rows in creation order, without repeats. */
export function buildDepartmentList(rows: readonly UserDepartmentRow[]): GearDepartment[] {
  const list: GearDepartment[] = EQUIPMENT_CATEGORIES.filter((category) => category.value !== OTHER).map((category) => ({
    value: category.value,
    label: category.label,
    isCustom: false,
  }));
  const seen = new Set(list.map((department) => department.value));
  const ordered = [...rows].sort((a, b) => a.created_at.localeCompare(b.created_at));
  for (const row of ordered) {
    if (seen.has(row.value)) continue;
    seen.add(row.value);
    list.push({ value: row.value, label: row.label, isCustom: true, id: row.id });
  }
  return list;
}

export function deptLabel(list: readonly GearDepartment[], value: string | null | undefined): string {
  const found = list.find((department) => department.value === value);
  if (found) return found.label;
  if (!value || value === OTHER) return "Other";
  return capitalised(value);
}

/** Listed departments in list order, then unlisted values, then empty and "other" last. */
export function deptOrder(list: readonly GearDepartment[], value: string | null | undefined): number {
  if (!value || value === OTHER) return list.length + 1;
  const index = list.findIndex((department) => department.value === value);
  return index === -1 ? list.length : index;
}

/** The label of a built-in category, else the value with its first letter upper-cased. */
export function builtInCategoryLabel(value: string): string {
  return EQUIPMENT_CATEGORIES.find((category) => category.value === value)?.label ?? capitalised(value);
}
