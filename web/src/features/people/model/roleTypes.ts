// The billing kinds of a cast role and how they are named.

export const ROLE_TYPES = [
  { value: "lead", label: "Lead" },
  { value: "supporting", label: "Supporting" },
  { value: "featured", label: "Featured" },
  { value: "featured_extra", label: "Featured Extra" },
  { value: "background", label: "Background" },
] as const;

export type RoleType = (typeof ROLE_TYPES)[number]["value"];

export const UNASSIGNED_ROLE_TYPE = "Unassigned";

export function roleTypeLabel(value: string | null | undefined): string {
  return ROLE_TYPES.find((type) => type.value === value)?.label ?? UNASSIGNED_ROLE_TYPE;
}
