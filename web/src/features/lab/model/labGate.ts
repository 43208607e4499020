// The design lab's build switch: two build settings, the second an alias of the first. Only the
// exact texts "true" and "1" switch the lab on; nothing at run time can.
export const LAB_SETTING_NAMES = ["VITE_LAB_ENABLED", "NEXT_PUBLIC_LAB_ENABLED"] as const;

export type LabSettings = Partial<Record<(typeof LAB_SETTING_NAMES)[number], string | undefined>>;

const ON_VALUES: readonly string[] = ["true", "1"];

export function isLabSwitchedOn(settings: LabSettings): boolean {
  return LAB_SETTING_NAMES.some((name) => ON_VALUES.includes(settings[name] ?? ""));
}
