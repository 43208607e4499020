// A timestamp of a server answer that tells "unknown" (field missing) from "never" (null) and
// from a value that is no date.
import { format, formatDistanceToNowStrict } from "date-fns";

import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { readTimestamp } from "../model/timestampCell";

export function TimestampCell({ value, neverLabel }: { value: unknown; neverLabel: string }) {
  const reading = readTimestamp(value);
  switch (reading.kind) {
    case "unknown":
      return (
        <LabeledTooltip label="This payload did not include the field, so the answer is unknown. It is not a claim that it never happened.">
          <span style={{ color: "var(--text-ter)" }}>Unknown</span>
        </LabeledTooltip>
      );
    case "never":
      return <span style={{ color: "var(--text-warning)" }}>{neverLabel}</span>;
    case "unreadable":
      return (
        <LabeledTooltip label={`The payload carried ${reading.raw}, which is not a timestamp this cell can read.`}>
          <span style={{ color: "var(--text-destructive)" }}>Unreadable</span>
        </LabeledTooltip>
      );
    case "date":
      return (
        <LabeledTooltip label={format(reading.date, "PPpp")}>
          <span style={{ color: "var(--text-sec)" }}>{formatDistanceToNowStrict(reading.date, { addSuffix: true })}</span>
        </LabeledTooltip>
      );
  }
}
