// A past instant as "3 days ago", with the full date and time as its tooltip.
import { format, formatDistanceToNowStrict } from "date-fns";

import { LabeledTooltip } from "@/components/primitives/Tooltip";

export function RelativeTime({ value }: { value: string | null | undefined }) {
  const date = value ? new Date(value) : null;
  if (!date || Number.isNaN(date.getTime())) return <span style={{ color: "var(--text-ter)" }}>—</span>;
  return (
    <LabeledTooltip label={format(date, "PPpp")}>
      <span style={{ color: "var(--text-sec)" }}>{formatDistanceToNowStrict(date, { addSuffix: true })}</span>
    </LabeledTooltip>
  );
}
