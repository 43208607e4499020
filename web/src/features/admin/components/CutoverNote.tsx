// How long behaviour has been measurable, with why on hover.
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { cutoverSpanText, utcMinuteText } from "../model/insights";

export function CutoverNote({ cutover, now }: { cutover: { at: string; commit: string }; now: Date }) {
  const why =
    `The corrected event taxonomy, commit ${cutover.commit}, reached production at ${utcMinuteText(cutover.at)}, nine and a half days after it was written. ` +
    "Before it, Google signups never emitted sign_up at all and sign_in counted redirect attempts rather than successes, so every funnel and cohort here is measured from that instant forward and nothing earlier is plotted or averaged in. " +
    "Charts whose window crosses it draw a dashed vertical rule at that point. The tiles that read the database rather than the event stream are unaffected.";
  return (
    <p className="text-xs" style={{ color: "var(--text-ter)" }}>
      {cutoverSpanText(cutover.at, now)}{" "}
      <LabeledTooltip label={why}>
        <span className="underline decoration-dotted" style={{ cursor: "help" }}>
          why
        </span>
      </LabeledTooltip>
    </p>
  );
}
