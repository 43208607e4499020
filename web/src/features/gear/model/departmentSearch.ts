// What the department picker's search shows and offers for a query.
import type { GearDepartment } from "./departments";

export function matchingDepartments(list: readonly GearDepartment[], query: string): GearDepartment[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return [...list];
  return list.filter((department) => department.label.toLowerCase().includes(needle) || department.value.includes(needle));
}

/** The value a typed query offers to create, or null when it names a listed department exactly. */
export function creatableValue(list: readonly GearDepartment[], query: string): string | null {
  const value = query.trim().toLowerCase();
  if (!value) return null;
  const exact = list.some((department) => department.value === value || department.label.toLowerCase() === value);
  return exact ? null : value;
}

/** A department picked by its text in the value select: a listed one by label or value, else one to create. */
export function departmentPick(list: readonly GearDepartment[], text: string): { value: string } | { create: string } {
  const needle = text.trim().toLowerCase();
  const found = list.find((department) => department.label.toLowerCase() === needle || department.value === needle);
  return found ? { value: found.value } : { create: text.trim() };
}
