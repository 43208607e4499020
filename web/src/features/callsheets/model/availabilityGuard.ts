// Whether a person's answer for a shoot day lets them be put on a call sheet: only a plain
// "available" does; everything else says why not.
export type AvailabilityGuard = "allow" | "blocked_unavailable" | "blocked_tentative" | "blocked_unconfirmed";

export function getAvailabilityGuard(status: string | null | undefined): AvailabilityGuard {
  if (status === "available") return "allow";
  if (status === "unavailable") return "blocked_unavailable";
  if (status === "tentative") return "blocked_tentative";
  return "blocked_unconfirmed";
}
