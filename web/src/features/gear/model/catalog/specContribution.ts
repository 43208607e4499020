// The technical fields users may contribute values for, and how a typed value becomes a stored one:
// the leading number and a real unit word after it, converted to the field's unit.

export type SpecNormalizer = "weight" | "power" | "current" | "duration" | "text";

export interface SpecContributionField {
  fieldName: string;
  label: string;
  kind: "numeric" | "text";
  unit: string | null;
  placeholder: string;
  normalizer: SpecNormalizer;
}

export const SPEC_CONTRIBUTION_FIELDS: readonly SpecContributionField[] = [
  { fieldName: "weight_kg", label: "Weight", kind: "numeric", unit: "kg", placeholder: "e.g. 7.3 or 16.1 lbs", normalizer: "weight" },
  { fieldName: "power_watts", label: "Power", kind: "numeric", unit: "W", placeholder: "e.g. 575 or 1.2kW", normalizer: "power" },
  { fieldName: "amps_at_120v", label: "Amps (120V)", kind: "numeric", unit: "A", placeholder: "e.g. 4.8", normalizer: "current" },
  { fieldName: "amps_at_240v", label: "Amps (240V)", kind: "numeric", unit: "A", placeholder: "e.g. 2.4", normalizer: "current" },
  { fieldName: "amps_dc", label: "Amps (DC)", kind: "numeric", unit: "A", placeholder: "e.g. 5.0", normalizer: "current" },
  { fieldName: "voltage_range", label: "Voltage range", kind: "text", unit: null, placeholder: "e.g. 100-240V AC", normalizer: "text" },
  {
    fieldName: "battery_types",
    label: "Battery compatibility",
    kind: "text",
    unit: null,
    placeholder: "e.g. V-Mount, Gold Mount",
    normalizer: "text",
  },
  {
    fieldName: "runtime_minutes",
    label: "Runtime",
    kind: "numeric",
    unit: "min",
    placeholder: "e.g. 90 or 1.5 hours",
    normalizer: "duration",
  },
  {
    fieldName: "charging_minutes",
    label: "Charging time",
    kind: "numeric",
    unit: "min",
    placeholder: "e.g. 120 or 2 hours",
    normalizer: "duration",
  },
  {
    fieldName: "notes",
    label: "Production notes",
    kind: "text",
    unit: null,
    placeholder: "Tips, caveats, rigging notes…",
    normalizer: "text",
  },
];

export interface NormalizedSpecValue {
  value_numeric: number | null;
  value_text: string | null;
  /** The unit as typed, in its usual spelling; null when none was typed. */
  unit: string | null;
  normalized_numeric: number | null;
  normalized_unit: string | null;
}

export type SpecNormalization = { ok: true; value: NormalizedSpecValue } | { ok: false; error: string };

interface UnitRule {
  words: readonly string[];
  spelling: string;
  factor: number;
}

interface NumericRule {
  target: string;
  decimals: number;
  units: readonly UnitRule[];
  hint: string;
}

const NUMERIC_RULES: Record<Exclude<SpecNormalizer, "text">, NumericRule> = {
  weight: {
    target: "kg",
    decimals: 3,
    hint: "kg, g, lbs or oz",
    units: [
      { words: ["kg", "kgs", "kilo", "kilos", "kilogram", "kilograms"], spelling: "kg", factor: 1 },
      { words: ["g", "gr", "gram", "grams"], spelling: "g", factor: 1 / 1000 },
      { words: ["lb", "lbs", "pound", "pounds"], spelling: "lbs", factor: 0.453592 },
      { words: ["oz", "ounce", "ounces"], spelling: "oz", factor: 0.0283495 },
    ],
  },
  power: {
    target: "W",
    decimals: 1,
    hint: "W or kW",
    units: [
      { words: ["w", "watt", "watts"], spelling: "W", factor: 1 },
      { words: ["kw", "kilowatt", "kilowatts"], spelling: "kW", factor: 1000 },
    ],
  },
  current: {
    target: "A",
    decimals: 3,
    hint: "A",
    units: [{ words: ["a", "amp", "amps", "ampere", "amperes"], spelling: "A", factor: 1 }],
  },
  duration: {
    target: "min",
    decimals: 1,
    hint: "min, hours or seconds",
    units: [
      { words: ["m", "min", "mins", "minute", "minutes"], spelling: "min", factor: 1 },
      { words: ["h", "hr", "hrs", "hour", "hours"], spelling: "h", factor: 60 },
      { words: ["s", "sec", "secs", "second", "seconds"], spelling: "s", factor: 1 / 60 },
    ],
  },
};

const LEADING_NUMBER = /^(\d+(?:\.\d+)?|\.\d+)\s*(.*)$/s;
const UNIT_WORD = /^([a-z]+)\b\.?/;

const roundTo = (value: number, decimals: number) => Math.round(value * 10 ** decimals) / 10 ** decimals;

const textOnly = (text: string): NormalizedSpecValue => ({
  value_numeric: null,
  value_text: text,
  unit: null,
  normalized_numeric: null,
  normalized_unit: null,
});

/**
 * A typed value as it is stored. A text without a leading number, or whose number is followed by
 * something other than a word (a range such as "1-2 hours"), is kept as text; a number followed
 * by a word that is not a unit of the field is refused.
 */
export function normalizeSpecInput(normalizer: SpecNormalizer, raw: string): SpecNormalization {
  const text = raw.trim();
  if (normalizer === "text") return { ok: true, value: textOnly(text) };
  const rule = NUMERIC_RULES[normalizer];
  const number = LEADING_NUMBER.exec(text.toLowerCase());
  if (!number) return { ok: true, value: textOnly(text) };
  const typed = Number(number[1]);
  const rest = (number[2] ?? "").trim();
  if (rest !== "" && !/^[a-z]/.test(rest)) return { ok: true, value: textOnly(text) };
  const word = rest === "" ? null : (UNIT_WORD.exec(rest)?.[1] ?? null);
  const unit = word === null ? null : rule.units.find((candidate) => candidate.words.includes(word));
  if (word !== null && !unit) return { ok: false, error: `"${word}" is not a unit here. Use ${rule.hint}.` };
  const converted = unit && unit.factor !== 1 ? roundTo(typed * unit.factor, rule.decimals) : typed;
  return {
    ok: true,
    value: {
      value_numeric: typed,
      value_text: null,
      unit: unit?.spelling ?? null,
      normalized_numeric: converted,
      normalized_unit: rule.target,
    },
  };
}
