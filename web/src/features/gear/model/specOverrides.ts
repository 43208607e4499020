// The user's own technical specs of a gear item: the editor's values and the stored record.

export type WeightUnit = "kg" | "lbs";

export interface GearSpecOverrides {
  weight_kg?: number;
  weight_lbs?: number;
  weight_unit_input?: WeightUnit;
  weight_raw?: number;
  power_watts?: number;
  voltage_range?: string;
  amps_at_120v?: number;
  amps_at_240v?: number;
  amps_dc?: number;
  battery_types?: string;
  runtime_minutes?: number;
  charging_time_minutes?: number;
  connector_type?: string;
  mount_connector?: string;
  tech_notes?: string;
}

export interface GearSpecFormValues {
  weight: number | null;
  weight_unit: WeightUnit;
  power_watts: number | null;
  voltage_range: string;
  amps_at_120v: number | null;
  amps_at_240v: number | null;
  amps_dc: number | null;
  battery_types: string;
  runtime_minutes: number | null;
  connector_type: string;
  mount_connector: string;
  tech_notes: string;
  /** Kept from the stored record; no field edits it. */
  charging_time_minutes?: number | null;
}

export const KG_PER_LB = 0.453592;
export const LBS_PER_KG = 2.20462;

const NUMBER_KEYS = ["power_watts", "amps_at_120v", "amps_at_240v", "amps_dc", "runtime_minutes"] as const;
const TEXT_KEYS = ["voltage_range", "battery_types", "connector_type", "mount_connector", "tech_notes"] as const;

export const EMPTY_SPEC_FORM: GearSpecFormValues = {
  weight: null,
  weight_unit: "kg",
  power_watts: null,
  voltage_range: "",
  amps_at_120v: null,
  amps_at_240v: null,
  amps_dc: null,
  battery_types: "",
  runtime_minutes: null,
  connector_type: "",
  mount_connector: "",
  tech_notes: "",
};

const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/** A number field's text as a value: blank or not a number holds null. */
export function parseSpecNumber(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

export function specOverridesFromForm(values: GearSpecFormValues): GearSpecOverrides | null {
  const record: GearSpecOverrides = {};
  if (isNumber(values.weight)) {
    const lbs = values.weight_unit === "lbs";
    record.weight_kg = lbs ? values.weight * KG_PER_LB : values.weight;
    record.weight_lbs = lbs ? values.weight : values.weight * LBS_PER_KG;
    record.weight_unit_input = values.weight_unit;
    record.weight_raw = values.weight;
  }
  for (const key of NUMBER_KEYS) {
    const value = values[key];
    if (isNumber(value)) record[key] = value;
  }
  for (const key of TEXT_KEYS) {
    const text = values[key].trim();
    if (text !== "") record[key] = text;
  }
  if (isNumber(values.charging_time_minutes)) record.charging_time_minutes = values.charging_time_minutes;
  return Object.keys(record).length === 0 ? null : record;
}

export function specFormFromOverrides(
  stored: GearSpecOverrides | Readonly<Record<string, unknown>> | null | undefined,
): GearSpecFormValues {
  if (!stored) return { ...EMPTY_SPEC_FORM };
  const record = stored as Readonly<Record<string, unknown>>;
  const number = (key: string) => (isNumber(record[key]) ? (record[key] as number) : null);
  const text = (key: string) => (typeof record[key] === "string" ? (record[key] as string) : "");
  const form: GearSpecFormValues = {
    weight: number("weight_raw") ?? number("weight_kg"),
    weight_unit: record.weight_unit_input === "lbs" ? "lbs" : "kg",
    power_watts: number("power_watts"),
    voltage_range: text("voltage_range"),
    amps_at_120v: number("amps_at_120v"),
    amps_at_240v: number("amps_at_240v"),
    amps_dc: number("amps_dc"),
    battery_types: text("battery_types"),
    runtime_minutes: number("runtime_minutes"),
    connector_type: text("connector_type"),
    mount_connector: text("mount_connector"),
    tech_notes: text("tech_notes"),
  };
  const charging = number("charging_time_minutes");
  if (charging !== null) form.charging_time_minutes = charging;
  return form;
}

/** Whether the editor holds anything: a number, a non-blank text or another value (the unit aside). */
export function specFormHasData(values: GearSpecFormValues): boolean {
  return Object.entries(values).some(([key, value]) => {
    if (key === "weight_unit" || value === null || value === undefined) return false;
    return typeof value === "string" ? value.trim() !== "" : true;
  });
}
