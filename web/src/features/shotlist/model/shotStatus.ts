// A shot's progress as the status indicator cycles it: none, in progress, completed.

export type NormalisedShotStatus = "none" | "in-progress" | "completed";

export function normaliseShotStatus(status: string | null | undefined): NormalisedShotStatus {
  if (status === "completed" || status === "done") return "completed";
  if (status === "in-progress") return "in-progress";
  return "none";
}

/** What a click on the status indicator writes. */
export function nextShotStatus(status: string | null | undefined): "planned" | "in-progress" | "completed" {
  switch (normaliseShotStatus(status)) {
    case "none":
      return "in-progress";
    case "in-progress":
      return "completed";
    case "completed":
      return "planned";
  }
}

export function shotStatusBadge(status: string | null | undefined): { label: string; className: string } {
  const normalised = normaliseShotStatus(status);
  if (normalised === "completed") return { label: "Completed", className: "bg-emerald-500/15 text-emerald-700 dark:text-emerald-300" };
  if (normalised === "in-progress") return { label: "In progress", className: "bg-amber-500/15 text-amber-700 dark:text-amber-300" };
  const text = (status ?? "").trim();
  const label = text === "" || text === "planned" || text === "none" ? "Planned" : text.charAt(0).toUpperCase() + text.slice(1);
  return { label, className: "bg-muted text-muted-foreground" };
}
