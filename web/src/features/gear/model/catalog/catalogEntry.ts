// A catalogue entry as the gear pages read it, how complete its specs are and how far to trust them.

export interface GearCatalogItem {
  id: string;
  canonical_name: string;
  category: string;
  brand: string | null;
  confidence: number | null;
  manually_verified: boolean;
  updated_at: string;
  weight_kg: number | null;
  weight_lbs: number | null;
  power_watts: number | null;
  voltage_range: string | null;
  amps_at_120v: number | null;
  amps_at_240v: number | null;
  amps_dc: number | null;
  connector_type: string | null;
  battery_types: string[] | null;
  mount_connector: string | null;
  dimensions_mm: string | null;
  requires_ballast: boolean | null;
  household_safe: boolean | null;
  dedicated_circuit: boolean | null;
  runtime_minutes: number | null;
  charging_minutes: number | null;
  notes: string | null;
}

export const gearCatalogItemKey = (id: string) => ["gear-catalog-item", id] as const;
export const gearCatalogItemsBatchKey = (ids: readonly string[]) => ["gear-catalog-items-batch", ids.join(",")] as const;

/** The distinct non-empty ids, sorted, so one set of ids always shares one query. */
export function catalogBatchIds(ids: readonly (string | null | undefined)[]): string[] {
  return [...new Set(ids.filter((id): id is string => typeof id === "string" && id !== ""))].sort();
}

const COMPLETENESS_FIELDS = [
  "weight_kg",
  "weight_lbs",
  "power_watts",
  "voltage_range",
  "amps_at_120v",
  "amps_at_240v",
  "amps_dc",
  "connector_type",
  "battery_types",
  "mount_connector",
  "dimensions_mm",
] as const;
const CRITICAL_FIELDS = ["weight_kg", "power_watts", "amps_at_120v"] as const;

export interface CatalogCompleteness {
  score: number;
  total: number;
  filled: number;
  criticalMissing: number;
}

type EntryFields = Partial<Record<(typeof COMPLETENESS_FIELDS)[number], unknown>>;

export function catalogCompleteness(entry: EntryFields | null | undefined): CatalogCompleteness {
  if (!entry) return { score: 0, total: 0, filled: 0, criticalMissing: 0 };
  const filled = COMPLETENESS_FIELDS.filter((field) => {
    const value = entry[field];
    return value !== null && value !== undefined && value !== "";
  }).length;
  const criticalMissing = CRITICAL_FIELDS.filter((field) => entry[field] === null || entry[field] === undefined).length;
  const total = COMPLETENESS_FIELDS.length;
  return { score: Math.round((filled / total) * 100), total, filled, criticalMissing };
}

export type ConfidenceLevel = "verified" | "high" | "medium" | "low" | "unknown";

export interface ConfidenceBadge {
  label: string;
  level: ConfidenceLevel;
}

export function catalogConfidenceBadge(
  entry: Pick<GearCatalogItem, "manually_verified" | "confidence"> | null | undefined,
): ConfidenceBadge {
  if (!entry) return { label: "Unknown", level: "unknown" };
  if (entry.manually_verified) return { label: "Verified", level: "verified" };
  const confidence = entry.confidence ?? 0;
  if (confidence >= 70) return { label: "High confidence", level: "high" };
  if (confidence >= 40) return { label: "Community data", level: "medium" };
  if (confidence > 0) return { label: "Seed data", level: "low" };
  return { label: "Unverified", level: "unknown" };
}

/** The level's dot colour: green, green at 70 %, amber, amber at 50 %, muted. */
export const CONFIDENCE_DOT: Record<ConfidenceLevel, string> = {
  verified: "var(--success)",
  high: "color-mix(in srgb, var(--success) 70%, transparent)",
  medium: "var(--warning)",
  low: "color-mix(in srgb, var(--warning) 50%, transparent)",
  unknown: "var(--text-ter)",
};
