// How long since one account did anything, stated as a failed read when it could not be read.
import { format } from "date-fns";
import Activity from "lucide-react/icons/activity";
import CircleCheck from "lucide-react/icons/circle-check";
import CircleHelp from "lucide-react/icons/circle-help";
import ClockAlert from "lucide-react/icons/clock-alert";
import Moon from "lucide-react/icons/moon";
import TriangleAlert from "lucide-react/icons/triangle-alert";

import { Badge } from "@/components/primitives/Badge/Badge";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { Tone } from "@/components/primitives/tonePalette";
import { engagementState, type EngagementAnswer, type EngagementState } from "../model/behaviour";
import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";

const BADGES: Record<EngagementState, { label: string; tone: Tone; icon: typeof Moon }> = {
  active: { label: "Active", tone: "success", icon: CircleCheck },
  quiet: { label: "Going quiet", tone: "warning", icon: ClockAlert },
  dormant: { label: "Dormant", tone: "danger", icon: Moon },
  unknown: { label: "No events recorded", tone: "neutral", icon: CircleHelp },
};

function StateBadge({ state }: { state: EngagementState }) {
  const badge = BADGES[state];
  const Glyph = badge.icon;
  return (
    <Badge tone={badge.tone} className="self-start">
      <Glyph size={12} aria-hidden />
      {badge.label}
    </Badge>
  );
}

const dayText = (value: string | null | undefined, pattern: string) => {
  const date = value ? new Date(value) : null;
  return date && !Number.isNaN(date.getTime()) ? format(date, pattern) : "";
};

export interface EngagementCardProps {
  answer: EngagementAnswer | undefined;
  loading: boolean;
  failed: boolean;
  predatesCutover: boolean;
  cutoverAt: string | undefined;
}

export function EngagementCard({ answer, loading, failed, predatesCutover, cutoverAt }: EngagementCardProps) {
  let body;
  if (loading) {
    body = <p className="text-sm">Loading activity…</p>;
  } else if (failed || !answer) {
    body = (
      <p className="flex gap-2 text-sm" style={{ color: "var(--text-sec)" }}>
        <TriangleAlert size={16} style={{ color: "var(--text-warning)" }} aria-hidden />
        Could not read this account&apos;s activity from PostHog, so how long they have been quiet is unknown. This is a failed read, not an
        inactive user.
      </p>
    );
  } else if (answer.days_since_last_activity === null) {
    body = (
      <div className="flex flex-col gap-2 text-sm" style={{ color: "var(--text-sec)" }}>
        <StateBadge state="unknown" />
        <p>
          {predatesCutover
            ? `This account was created before the event taxonomy was corrected on ${dayText(cutoverAt, "d MMM yyyy")}, and nothing has been captured for it since. Their earlier use of the product was not recorded, so this is a gap in the record rather than an inactive account.`
            : "No events have been captured for this account yet. If they signed up very recently this is simply how a new account looks."}
        </p>
      </div>
    );
  } else {
    const days = answer.days_since_last_activity;
    body = (
      <div className="flex flex-col gap-2 text-sm">
        <div className="flex items-baseline gap-2">
          <span className="text-[30px] font-semibold" style={{ fontVariantNumeric: "tabular-nums" }}>
            {days}
          </span>
          <span style={{ color: "var(--text-sec)" }}>{days === 1 ? "day since last event" : "days since last event"}</span>
        </div>
        <StateBadge state={engagementState(days)} />
        <LabeledTooltip label="The most recent event captured for this account, of any kind. Not the same as Last seen, which is the presence heartbeat and is shown in the Activity card below.">
          <p className="text-xs" style={{ color: "var(--text-ter)" }}>
            last event {dayText(answer.last_seen, "d MMM yyyy, HH:mm")}
          </p>
        </LabeledTooltip>
        <p className="text-xs" style={{ color: "var(--text-sec)" }}>
          {answer.total_events} events across {answer.active_days} {answer.active_days === 1 ? "active day" : "active days"} in the last
          year. Quiet after 7 days, dormant after 30.
        </p>
        <p className="text-xs" style={{ color: "var(--text-ter)" }}>
          Counts every captured event, including background ones a parked tab can emit on its own. For when a signed in tab was last
          actually visible, read Last seen in the Activity card.
        </p>
      </div>
    );
  }
  return (
    <AdminCard className="flex flex-col gap-3">
      <CardHeading icon={<Activity size={14} />}>Engagement</CardHeading>
      {body}
    </AdminCard>
  );
}
