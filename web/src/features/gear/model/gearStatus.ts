// A gear item's status and the order a click cycles through.
import { capitalised } from "@/lib/util/capitalised";

export const GEAR_STATUSES = ["needed", "confirmed", "missing"] as const;
export type GearStatus = (typeof GEAR_STATUSES)[number];
export type GearStatusTone = "warning" | "success" | "danger" | "neutral";

const TONES: Record<GearStatus, GearStatusTone> = { needed: "warning", confirmed: "success", missing: "danger" };

function isGearStatus(value: string | null | undefined): value is GearStatus {
  return (GEAR_STATUSES as readonly string[]).includes(value ?? "");
}

export function nextGearStatus(value: string | null | undefined): GearStatus {
  if (!isGearStatus(value)) return "needed";
  return GEAR_STATUSES[(GEAR_STATUSES.indexOf(value) + 1) % GEAR_STATUSES.length] ?? "needed";
}

export function gearStatusTone(value: string | null | undefined): GearStatusTone {
  return isGearStatus(value) ? TONES[value] : "neutral";
}

export function gearStatusLabel(value: string | null | undefined): string {
  return capitalised(value ?? "");
}
