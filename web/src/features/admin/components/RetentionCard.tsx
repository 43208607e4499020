// Weekly sign-up cohorts and the share of each still active, week by week.
import { format, parseISO } from "date-fns";
import RotateCcw from "lucide-react/icons/rotate-ccw";
import TriangleAlert from "lucide-react/icons/triangle-alert";

import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { InsightQuery } from "../data/useInsight";
import type { RetentionCohort } from "../model/analytics";
import { TAXONOMY_CUTOVER, utcMinuteText } from "../model/insights";
import { cellFill, splitCohorts } from "../model/retention";
import { InsightCard } from "./InsightCard";
import { StaleNotice } from "./StaleNotice";

const weekText = (week: string) => format(parseISO(week), "MMM d");

function Cell({ cohort, offset }: { cohort: RetentionCohort; offset: number }) {
  const cell = cohort.cells.find((entry) => entry.offset === offset);
  if (!cell) return <span className="block h-7 w-[46px] rounded border" style={{ borderColor: "var(--border-sub)" }} />;
  const fill = cellFill(cell.pct);
  const pct = Math.round(cell.pct * 100);
  return (
    <LabeledTooltip label={`${weekText(cohort.week)} cohort, week ${offset}: ${cell.people} of ${cohort.size} still active (${pct}%)`}>
      <span
        className="flex h-7 w-[46px] items-center justify-center rounded text-xs"
        style={{ background: fill.background, color: fill.color, border: fill.bordered ? "1px solid var(--border-sub)" : undefined }}
      >
        {pct}%
      </span>
    </LabeledTooltip>
  );
}

export function RetentionCard({ query }: { query: InsightQuery<{ cohorts: RetentionCohort[] }> }) {
  const envelope = query.data;
  const cohorts = envelope?.data?.cohorts ?? [];
  const { measurable, unmeasurable, maxOffset } = splitCohorts(cohorts);
  const cutover = envelope?.cutover ?? TAXONOMY_CUTOVER;
  const one = unmeasurable.length === 1;
  const notices = (
    <>
      {envelope?.stale && <StaleNotice reason={envelope.stale_reason} />}
      {unmeasurable.length > 0 && (
        <p className="rounded-md p-2 text-xs" style={{ background: "color-mix(in srgb, var(--warning) 18%, transparent)" }}>
          {unmeasurable.length} {one ? "cohort" : "cohorts"} not measurable. {one ? "It began" : "They began"} before the corrected event
          taxonomy reached production at {utcMinuteText(cutover.at)} (commit {cutover.commit}), when signups were undercounted, so{" "}
          {one ? "its" : "their"} retention is not plotted.
        </p>
      )}
    </>
  );
  return (
    <InsightCard
      title="Signup retention"
      icon={<RotateCcw size={14} />}
      subtitle={
        measurable.length > 0
          ? `${measurable.length} weekly ${measurable.length === 1 ? "cohort" : "cohorts"} · share of each cohort still active`
          : "Weekly cohorts, by the week they signed up"
      }
      loading={query.isPending && !query.isError}
      isFetching={query.isFetching}
      error={query.error}
      onRetry={() => void query.refetch()}
      isEmpty={cohorts.length === 0}
      emptyMessage="No signups have been recorded since the taxonomy was corrected, so there is no cohort to follow yet."
      bodyHeight={220}
      notice={notices}
    >
      {measurable.length === 0 ? (
        <p className="text-sm" style={{ color: "var(--text-sec)" }}>
          No cohort in this range is measurable yet. The rows below began before the taxonomy was corrected.
        </p>
      ) : (
        <div className="overflow-x-auto">
          <table className="text-xs">
            <thead style={{ color: "var(--text-ter)" }}>
              <tr>
                <th className="w-[86px] text-left font-medium">Cohort</th>
                <th className="w-[52px] text-right font-medium">Size</th>
                {Array.from({ length: maxOffset + 1 }, (_, offset) => (
                  <th key={offset} className="w-[46px] font-medium">
                    W{offset}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {measurable.map((cohort) => (
                <tr key={cohort.week}>
                  <td>{weekText(cohort.week)}</td>
                  <td className="pr-2 text-right">{cohort.size}</td>
                  {Array.from({ length: maxOffset + 1 }, (_, offset) => (
                    <td key={offset} className="p-0.5">
                      <Cell cohort={cohort} offset={offset} />
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
          <div className="mt-2 flex flex-wrap items-center gap-2 text-xs" style={{ color: "var(--text-ter)" }}>
            Share active
            <span title="No data" className="inline-block h-3 w-3 rounded border" style={{ borderColor: "var(--border-sub)" }} />
            {[0.2, 0.5, 0.8].map((pct, index) => (
              <span
                key={pct}
                title={["under 33%", "33% to 66%", "66% and up"][index]}
                className="inline-block h-3 w-3 rounded"
                style={{ background: cellFill(pct).background }}
              />
            ))}
            none to all
          </div>
        </div>
      )}
      {unmeasurable.map((cohort) => (
        <p key={cohort.week} className="mt-1 flex items-center gap-1 text-xs" style={{ color: "var(--text-sec)" }}>
          <TriangleAlert size={12} style={{ color: "var(--text-warning)" }} aria-hidden />
          {weekText(cohort.week)} · Before the taxonomy fix, not measurable
        </p>
      ))}
    </InsightCard>
  );
}
