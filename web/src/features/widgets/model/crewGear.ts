// The crew, contact and gear widgets' figures: confirmations per role, pending ages, contact
// initials, gear per category, camera and lens pairs, and the technical summary's lines.
import type { ProjectTechSummary as TechSummary } from "@/features/gear/model/equipment";
import { foldedText, tidiedText } from "@/lib/util/foldedText";
import { initialsOf } from "@/lib/util/initials";
import { plural } from "@/lib/util/plural";
import { percentOf } from "./progress";

export interface CrewStatus {
  total: number;
  confirmed: number;
  by_role: readonly { role: string; count: number; confirmed: number }[];
}

export const crewOverallPercent = (status: CrewStatus) => percentOf(status.confirmed, status.total);

export const rolePercent = (role: { count: number; confirmed: number }) => percentOf(role.confirmed, role.count);

/** How many roles a card of this size lists beyond the square card's four. */
export const roleLimit = (size: string) => (size === "large" ? 12 : size === "tall" ? 10 : 6);

export const crewRoleText = (role: string | null | undefined) => (role ? role.replaceAll("_", " ") : "Awaiting confirmation");

/** "recent" without a usable creation time, else whole hours, at least one. */
export function pendingAge(createdAt: string | null | undefined, now: Date): string {
  const at = createdAt ? Date.parse(createdAt) : Number.NaN;
  if (!Number.isFinite(at)) return "recent";
  return `${Math.max(1, Math.floor((now.getTime() - at) / 3_600_000))}h ago`;
}

export const contactInitials = (name: string | null | undefined) => initialsOf(name, "N");

export interface CrewPickerRow {
  id: string;
  name: string;
  role: string | null;
  email: string | null;
  phone: string | null;
}

/** Crew not yet a contact, whose name or role holds the trimmed search text. */
export function pickableCrew(crew: readonly CrewPickerRow[], usedCrewIds: ReadonlySet<string>, search: string): CrewPickerRow[] {
  const needle = search.trim().toLowerCase();
  return crew.filter(
    (row) =>
      !usedCrewIds.has(row.id) &&
      (needle === "" || row.name.toLowerCase().includes(needle) || (row.role ?? "").toLowerCase().includes(needle)),
  );
}

export interface EquipmentRow {
  id: string;
  name: string | null;
  category: string | null;
  status: string | null;
  quantity?: number | null;
  notes?: string | null;
}

export interface GearCategory {
  category: string;
  total: number;
  confirmed: number;
  percent: number;
}

/**
 * Confirmed items per category, in order of first appearance. One category however its case and
 * blanks were typed, named as it was first written; a blank category is "uncategorized".
 */
export function gearCategories(items: readonly EquipmentRow[]): GearCategory[] {
  const groups = new Map<string, { category: string; total: number; confirmed: number }>();
  for (const item of items) {
    const category = tidiedText(item.category ?? "") || "uncategorized";
    const key = foldedText(category);
    const group = groups.get(key) ?? { category, total: 0, confirmed: 0 };
    group.total += 1;
    if (item.status === "confirmed") group.confirmed += 1;
    groups.set(key, group);
  }
  return [...groups.values()].map((g) => ({ ...g, percent: (g.confirmed / g.total) * 100 }));
}

/** The lighting list's items: those whose category is lighting, however its case and blanks were typed. */
export const lightingItems = (items: readonly EquipmentRow[]) => items.filter((item) => foldedText(item.category ?? "") === "lighting");

export type StatusChipTone = "red" | "amber" | "blue";
export const missingStatusTone = (status: string | null): StatusChipTone =>
  status === "missing" ? "red" : status === "needed" ? "amber" : "blue";

export interface LensShot {
  id: string;
  shot_number: string | null;
  camera: string | null;
  lens: string | null;
}

const filledText = (text: string | null) => !!text && text.trim() !== "";

/** Shots with a camera or a lens; blank texts count as unset. */
export const configuredShots = (shots: readonly LensShot[]) => shots.filter((shot) => filledText(shot.camera) || filledText(shot.lens));

export function cameraLensPairs(shots: readonly LensShot[]) {
  const pairs = new Map<string, { camera: string; lens: string; count: number }>();
  for (const shot of shots) {
    const camera = shot.camera?.trim() || "Unassigned camera";
    const lens = shot.lens?.trim() || "Unassigned lens";
    const key = JSON.stringify([camera, lens]);
    const pair = pairs.get(key) ?? { camera, lens, count: 0 };
    pair.count += 1;
    pairs.set(key, pair);
  }
  return [...pairs.values()];
}

const orDash = (value: number, text: string) => (value ? text : "—");

export function gearIntelTiles(s: TechSummary) {
  return [
    { label: "Weight", icon: "weight", value: orDash(s.total_weight_kg, `${s.total_weight_kg} kg`) },
    { label: "Power", icon: "zap", value: orDash(s.total_watts, `${s.total_watts} W`) },
    { label: "Circuits (120V)", icon: "plug", value: orDash(s.estimated_circuits_120v, `~${s.estimated_circuits_120v}`) },
    { label: "Linked", icon: "link", value: `${s.item_count - s.unlinked_count}/${s.item_count}` },
  ];
}

/** Share of items with specs, as a fraction 0–1 (the bar) and a whole percent (the label). */
export function specCoverage(s: TechSummary) {
  const share = s.item_count > 0 ? (s.item_count - s.missing_specs_count) / s.item_count : 0;
  return { share, percent: Math.round(share * 100) };
}

export function gearIntelWarnings(s: TechSummary): string[] {
  const warnings: string[] = [];
  if (s.household_unsafe_count > 0) warnings.push(`${plural(s.household_unsafe_count, "item")} not household-safe`);
  if (s.dedicated_circuit_count > 0) warnings.push(`${s.dedicated_circuit_count} need dedicated circuit`);
  return warnings;
}

export function gearIntelFooter(s: TechSummary): string | null {
  if (s.missing_specs_count <= 0) return null;
  const parts = [
    [s.unlinked_count, "unlinked"],
    [s.missing_weight_count, "missing weight"],
    [s.missing_power_count, "missing power"],
  ] as const;
  return parts
    .filter(([n]) => n > 0)
    .map(([n, text]) => `${n} ${text}`)
    .join(" · ");
}

/** "(1.3 kW)" from 1,000 W on; nothing below. */
export const kilowattText = (watts: number) => (watts >= 1000 ? `(${(watts / 1000).toFixed(1)} kW)` : null);

export function powerCircuitCards(s: TechSummary) {
  const cards: { label: string; amps: string; circuits: string }[] = [];
  if (s.total_amps_120v > 0) {
    cards.push({
      label: "120V",
      amps: `${s.total_amps_120v} A`,
      circuits: `~${plural(s.estimated_circuits_120v, "circuit")} needed (15A)`,
    });
  }
  if (s.total_amps_240v > 0) {
    cards.push({
      label: "240V",
      amps: `${s.total_amps_240v} A`,
      circuits: `~${plural(s.estimated_circuits_240v, "circuit")} needed (20A)`,
    });
  }
  return cards;
}

export function powerWarnings(s: TechSummary): string[] {
  const warnings: string[] = [];
  if (s.household_unsafe_count > 0) warnings.push(`${plural(s.household_unsafe_count, "item")} not safe on household circuits`);
  if (s.missing_power_count > 0) warnings.push(`${plural(s.missing_power_count, "item")} missing power data. Totals are incomplete`);
  return warnings;
}
