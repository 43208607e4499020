// The words of the technical summary's strip and card.
import { plural } from "@/lib/util/plural";
import type { ProjectTechSummary } from "./equipment";
import { LBS_PER_KG } from "./specOverrides";

const EM_DASH = "—";
const rounded = (value: number) => String(Math.round(value * 10) / 10);

export interface TechChip {
  key: string;
  text: string;
  tooltip: string;
  warning: boolean;
}

export function hasTechTotals(summary: ProjectTechSummary): boolean {
  return summary.total_weight_kg > 0 || summary.total_watts > 0 || summary.missing_specs_count > 0;
}

/** The strip's chips, each only when its number is above 0. */
export function techStripChips(summary: ProjectTechSummary): TechChip[] {
  const chips: TechChip[] = [];
  if (summary.total_weight_kg > 0)
    chips.push({ key: "weight", text: `${rounded(summary.total_weight_kg)} kg`, tooltip: "Total weight", warning: false });
  if (summary.total_watts > 0)
    chips.push({ key: "watts", text: `${Math.round(summary.total_watts)} W`, tooltip: "Total power draw", warning: false });
  if (summary.total_amps_120v > 0) {
    const amps = rounded(summary.total_amps_120v);
    chips.push({
      key: "amps",
      text: `${amps} A`,
      tooltip: `${amps}A @ 120V · ~${plural(summary.estimated_circuits_120v, "circuit")}`,
      warning: false,
    });
  }
  if (summary.missing_specs_count > 0) {
    chips.push({
      key: "missing",
      text: `${summary.missing_specs_count} missing`,
      tooltip: `${summary.unlinked_count} unlinked · ${summary.missing_weight_count} missing weight · ${summary.missing_power_count} missing power`,
      warning: true,
    });
  }
  if (summary.household_unsafe_count > 0 || summary.dedicated_circuit_count > 0) {
    chips.push({
      key: "warnings",
      text: "Warnings",
      tooltip: `${summary.household_unsafe_count} not household-safe · ${summary.dedicated_circuit_count} need dedicated circuit`,
      warning: true,
    });
  }
  return chips;
}

export interface TechCardText {
  weight: string;
  weightLbs: string | null;
  power: string;
  powerKw: string | null;
  amps120: string;
  circuits120: string;
  amps240: string;
  circuits240: string;
  warnings: string[];
  missing: string | null;
}

export function techCardText(summary: ProjectTechSummary): TechCardText {
  const weight = summary.total_weight_kg;
  const watts = summary.total_watts;
  const warnings: string[] = [];
  if (summary.household_unsafe_count > 0) warnings.push(`${plural(summary.household_unsafe_count, "item")} not safe on household circuits`);
  if (summary.dedicated_circuit_count > 0) {
    const count = summary.dedicated_circuit_count;
    warnings.push(`${plural(count, "item")} require${count === 1 ? "s" : ""} dedicated circuit`);
  }
  const missing = [
    summary.unlinked_count > 0 ? `${summary.unlinked_count} unlinked` : "",
    summary.missing_weight_count > 0 ? `${summary.missing_weight_count} missing weight` : "",
    summary.missing_power_count > 0 ? `${summary.missing_power_count} missing power` : "",
  ].filter(Boolean);
  return {
    weight: weight > 0 ? `${rounded(weight)} kg` : EM_DASH,
    weightLbs: weight > 0 ? `${(weight * LBS_PER_KG).toFixed(1)} lbs` : null,
    power: watts > 0 ? `${Math.round(watts)} W` : EM_DASH,
    powerKw: watts >= 1000 ? `${(watts / 1000).toFixed(1)} kW` : null,
    amps120: `${rounded(summary.total_amps_120v)} A`,
    circuits120: `~${plural(summary.estimated_circuits_120v, "circuit")} (15A each)`,
    amps240: `${rounded(summary.total_amps_240v)} A`,
    circuits240: `~${plural(summary.estimated_circuits_240v, "circuit")} (20A each)`,
    warnings,
    missing: missing.length > 0 ? missing.join(" · ") : null,
  };
}
