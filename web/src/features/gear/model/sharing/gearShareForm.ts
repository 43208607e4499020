// The scope controls of a new gear link: all departments or owners, or a custom selection of
// them, and what a creation sends or why it is refused.

export type GearScopeMode = "all" | "custom";

export interface GearScopeChoice {
  mode: GearScopeMode;
  selected: string[];
}

export const ALL_SCOPE: GearScopeChoice = { mode: "all", selected: [] };

export const NO_DEPARTMENT_TEXT = "Select at least one department to share";
export const NO_OWNER_TEXT = "Select at least one owner to share";

/** Switching to a custom selection with nothing ticked ticks everything offered. */
export function chooseScopeMode(choice: GearScopeChoice, mode: GearScopeMode, offered: readonly string[]): GearScopeChoice {
  if (mode === "custom" && choice.selected.length === 0) return { mode, selected: [...offered] };
  return { ...choice, mode };
}

export function toggleScopeValue(choice: GearScopeChoice, value: string): GearScopeChoice {
  const selected = choice.selected.includes(value) ? choice.selected.filter((entry) => entry !== value) : [...choice.selected, value];
  return { ...choice, selected };
}

export type GearScopeRequest = { ok: true; filter_departments: string[]; filter_owners: string[] } | { ok: false; error: string };

/** The lists a creation sends (empty for all), or why it cannot be made. */
export function gearScopeRequest(departments: GearScopeChoice, owners: GearScopeChoice): GearScopeRequest {
  if (departments.mode === "custom" && departments.selected.length === 0) return { ok: false, error: NO_DEPARTMENT_TEXT };
  if (owners.mode === "custom" && owners.selected.length === 0) return { ok: false, error: NO_OWNER_TEXT };
  return {
    ok: true,
    filter_departments: departments.mode === "custom" ? departments.selected : [],
    filter_owners: owners.mode === "custom" ? owners.selected : [],
  };
}
