// The option lists the new-project wizard and the settings dialog share, and how a chosen
// option (or the text typed beside "Custom...") becomes the stored value.

/** The select value that stands for "type your own"; never stored itself. */
export const CUSTOM_OPTION = "__custom";

export const PROJECT_TYPES = ["Short Film", "Feature Film", "Documentary", "Commercial", "Music Video", "Series / Episodic"] as const;

export const PROJECT_STAGES = ["Development", "Pre-Production", "Production", "Post-Production", "Distribution"] as const;

export const ASPECT_RATIOS = [
  "2.39:1 - Anamorphic",
  "1.85:1 - Flat Widescreen",
  "16:9 - HD Standard",
  "4:3 - Academy",
  "1:1 - Square",
  "9:16 - Vertical",
] as const;

export const DEFAULT_CURRENCY = "AUD";

const CURRENCY_NAMES: readonly (readonly [string, string])[] = [
  ["AUD", "Australian Dollar"],
  ["USD", "US Dollar"],
  ["EUR", "Euro"],
  ["GBP", "British Pound"],
  ["CAD", "Canadian Dollar"],
  ["NZD", "New Zealand Dollar"],
  ["JPY", "Japanese Yen"],
  ["CNY", "Chinese Yuan"],
  ["HKD", "Hong Kong Dollar"],
  ["SGD", "Singapore Dollar"],
  ["INR", "Indian Rupee"],
  ["KRW", "South Korean Won"],
  ["THB", "Thai Baht"],
  ["MYR", "Malaysian Ringgit"],
  ["PHP", "Philippine Peso"],
  ["IDR", "Indonesian Rupiah"],
  ["VND", "Vietnamese Dong"],
  ["TWD", "Taiwan Dollar"],
  ["CHF", "Swiss Franc"],
  ["SEK", "Swedish Krona"],
  ["NOK", "Norwegian Krone"],
  ["DKK", "Danish Krone"],
  ["PLN", "Polish Zloty"],
  ["CZK", "Czech Koruna"],
  ["HUF", "Hungarian Forint"],
  ["ZAR", "South African Rand"],
  ["BRL", "Brazilian Real"],
  ["MXN", "Mexican Peso"],
  ["ARS", "Argentine Peso"],
  ["COP", "Colombian Peso"],
  ["AED", "UAE Dirham"],
  ["SAR", "Saudi Riyal"],
  ["ILS", "Israeli Shekel"],
  ["TRY", "Turkish Lira"],
  ["EGP", "Egyptian Pound"],
];

export interface Currency {
  code: string;
  label: string;
}

export const CURRENCIES: readonly Currency[] = CURRENCY_NAMES.map(([code, name]) => ({ code, label: `${code}: ${name}` }));

export type ProjectStatus = "Pre-Prod" | "Production" | "Post-Prod";

/** The production status a stage implies; custom stages are read by their words. */
export function projectStatusForStage(stage: string): ProjectStatus {
  if (stage === "Production") return "Production";
  if (stage === "Post-Production" || stage === "Distribution") return "Post-Prod";
  const lower = stage.toLowerCase();
  if (lower.includes("post") || lower === "distribution") return "Post-Prod";
  if (lower === "production") return "Production";
  return "Pre-Prod";
}

/** The value a select stands for: the typed text when it holds the custom option. */
export function resolveChoice(selected: string, custom: string): string {
  return selected === CUSTOM_OPTION ? custom : selected;
}

/** A custom choice counts only with some text beside it. */
export function isChoiceComplete(selected: string, custom: string): boolean {
  return selected !== CUSTOM_OPTION || custom.trim() !== "";
}
