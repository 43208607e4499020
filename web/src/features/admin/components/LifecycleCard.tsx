// Which lifecycle milestones one account reached, and when.
import { format } from "date-fns";
import Circle from "lucide-react/icons/circle";
import CircleCheck from "lucide-react/icons/circle-check";
import CircleHelp from "lucide-react/icons/circle-help";
import CircleSlash from "lucide-react/icons/circle-slash";
import Flag from "lucide-react/icons/flag";

import type { InsightQuery } from "../data/useInsight";
import { milestoneStatuses, type MilestonesAnswer, type MilestoneStatus } from "../model/behaviour";
import { InsightCard } from "./InsightCard";

const LOOK: Record<MilestoneStatus, { icon: typeof Circle; colour: string; line: string }> = {
  reached: { icon: CircleCheck, colour: "var(--text-success)", line: "" },
  stopped: { icon: CircleSlash, colour: "var(--text-warning)", line: "Stopped here" },
  later: { icon: Circle, colour: "var(--text-ter)", line: "Not reached" },
  unrecorded: { icon: CircleHelp, colour: "var(--text-ter)", line: "No record" },
};

export function LifecycleCard({ query, predatesCutover }: { query: InsightQuery<MilestonesAnswer>; predatesCutover: boolean }) {
  const answer = query.data?.data;
  const milestones = answer?.milestones ?? [];
  const statuses = milestoneStatuses(milestones, predatesCutover);
  return (
    <InsightCard
      title="Lifecycle"
      icon={<Flag size={14} />}
      subtitle="Which milestones this account reached, and when"
      loading={query.isPending && !query.isError}
      isFetching={query.isFetching}
      error={query.error}
      onRetry={() => void query.refetch()}
      bodyHeight={150}
      className="xl:col-span-2"
    >
      <ol className="grid grid-cols-1 gap-2 sm:grid-cols-2 xl:grid-cols-5">
        {milestones.map((milestone, index) => {
          const status = statuses[index]!;
          const look = LOOK[status];
          const Glyph = look.icon;
          const stopped = status === "stopped";
          return (
            <li
              key={milestone.key}
              className="flex flex-col gap-1 rounded-md border p-2"
              style={{
                borderColor: stopped ? "var(--warning)" : "var(--border-sub)",
                background: stopped ? "color-mix(in srgb, var(--warning) 12%, transparent)" : undefined,
              }}
            >
              <div className="flex items-center gap-1 text-xs" style={{ color: look.colour }}>
                <span>{index + 1}</span>
                <Glyph size={14} aria-hidden />
              </div>
              <p className="truncate text-sm" title={milestone.label}>
                {milestone.label}
              </p>
              <p className="text-xs" style={{ color: "var(--text-sec)" }}>
                {status === "reached" && milestone.first_at
                  ? `${format(new Date(milestone.first_at), "d MMM yyyy")}${milestone.before_cutover ? " · before cutover, approximate" : ""}`
                  : look.line}
              </p>
            </li>
          );
        })}
      </ol>
      {predatesCutover && (
        <p className="mt-2 rounded-md p-2 text-xs" style={{ background: "color-mix(in srgb, var(--warning) 18%, transparent)" }}>
          {(answer?.reached_count ?? 0) > 0
            ? "This account predates the corrected event taxonomy, so milestones it reached before then were never captured. Anything above marked as not reached may simply have happened earlier and gone unrecorded."
            : "This account predates the corrected event taxonomy and has no milestone events at all, so its lifecycle is unknown rather than unconverted. Nothing here means they failed to convert."}
        </p>
      )}
    </InsightCard>
  );
}
