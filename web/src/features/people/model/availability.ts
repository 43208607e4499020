// A member's answer for a shoot day, and how a click or a form moves it along.

export type AvailabilityStatus = "available" | "unavailable" | "tentative";
export type TargetStatus = AvailabilityStatus | "unset";

export interface AvailabilityEntry {
  id: string;
  entity_id: string;
  shoot_day_id: string;
  status: AvailabilityStatus;
  notes: string | null;
}

/** The day chips' cycle: none, available, unavailable, tentative, none. */
export function nextAvailabilityStatus(status: string | null): TargetStatus {
  switch (status) {
    case null:
      return "available";
    case "available":
      return "unavailable";
    case "unavailable":
      return "tentative";
    case "tentative":
      return "unset";
    default:
      return "available";
  }
}

/** The form picker's cycle: available, tentative, unavailable, none, available. */
export function nextPickerStatus(status: AvailabilityStatus | null): AvailabilityStatus | null {
  if (status === null) return "available";
  return status === "available" ? "tentative" : status === "tentative" ? "unavailable" : null;
}

/** Whether a change adds the member to a day's call sheets, takes them off, or neither. */
export function availabilityAction(oldStatus: string | null, newStatus: string): "add" | "remove" | null {
  if (oldStatus === "available" && newStatus !== "available") return "remove";
  if (oldStatus !== "available" && newStatus === "available") return "add";
  return null;
}

export const pendingAvailabilityId = (memberId: string, shootDayId: string) => `pending-${memberId}-${shootDayId}`;

/** The entries with one pair's answer changed: "unset" removes it, else it replaces or is added. */
export function withAvailability(
  entries: readonly AvailabilityEntry[],
  memberId: string,
  shootDayId: string,
  target: TargetStatus,
): AvailabilityEntry[] {
  const others = entries.filter((entry) => !(entry.entity_id === memberId && entry.shoot_day_id === shootDayId));
  if (target === "unset") return others;
  const own = entries.find((entry) => entry.entity_id === memberId && entry.shoot_day_id === shootDayId);
  return [
    ...others,
    own
      ? { ...own, status: target }
      : { id: pendingAvailabilityId(memberId, shootDayId), entity_id: memberId, shoot_day_id: shootDayId, status: target, notes: null },
  ];
}

/** A day listed several times keeps its last status. */
export function lastStatusPerDay(updates: readonly { shootDayId: string; status: TargetStatus }[]): Map<string, TargetStatus> {
  return new Map(updates.map((update) => [update.shootDayId, update.status]));
}

export const OFFLINE_SAVED_TEXT = "Saved offline. It will sync when you're back online";

export function isNetworkFailureMessage(message: string): boolean {
  return /Failed to fetch|NetworkError|network/.test(message);
}
