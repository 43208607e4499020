// A page footer's freshness line: "Refreshing…" while fetching, else how long ago the figures end.
import { formatDistanceStrict } from "date-fns";

export function updatedText(isFetching: boolean, end: string | undefined, now: Date = new Date()): string {
  if (isFetching) return "Refreshing…";
  if (!end || Number.isNaN(Date.parse(end))) return "";
  return `Updated ${formatDistanceStrict(new Date(end), now, { addSuffix: true })}`;
}
