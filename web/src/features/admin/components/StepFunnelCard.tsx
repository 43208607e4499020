// One named funnel: its steps with the loss between them, rated from twenty entrants.
import Filter from "lucide-react/icons/filter";

import type { InsightQuery } from "../data/useInsight";
import { drawFunnel, type FunnelAnswer } from "../model/analytics";
import { MIN_PEOPLE_FOR_RATE } from "../model/insights";
import { FunnelRows } from "./FunnelRows";
import { InsightCard } from "./InsightCard";
import { StaleNotice } from "./StaleNotice";

const STEP_COLOURS = ["var(--color-teal-8)", "var(--color-teal-9)", "var(--color-teal-11)"];

export function StepFunnelCard({ title, query }: { title: string; query: InsightQuery<FunnelAnswer> }) {
  const envelope = query.data;
  const answer = envelope?.data;
  const drawn = drawFunnel((answer?.steps ?? []).map((step) => ({ key: step.key, label: step.label, people: step.people ?? 0 })));
  const rated = drawn.entered >= MIN_PEOPLE_FOR_RATE;
  const overall = answer?.overall_pct;
  const subtitle =
    drawn.entered > 0 ? (
      rated && typeof overall === "number" ? (
        <>
          <span style={{ color: "var(--text-info)" }}>{Math.round(overall * 100)}% reach the last step</span> · {drawn.entered} entered
        </>
      ) : (
        `${drawn.entered} entered · too few to rate`
      )
    ) : (
      "Conversion between each step, in order"
    );
  const shareOf = (index: number) => {
    const people = drawn.steps[index]?.people ?? 0;
    return rated ? `${Math.round((people / drawn.entered) * 100)}%` : null;
  };
  return (
    <InsightCard
      title={title}
      icon={<Filter size={14} />}
      subtitle={subtitle}
      loading={query.isPending && !query.isError}
      isFetching={query.isFetching}
      error={query.error}
      onRetry={() => void query.refetch()}
      isEmpty={drawn.entered === 0}
      emptyMessage="Nobody has entered this funnel since the taxonomy was corrected, so there is no conversion to measure yet."
      bodyHeight={168}
      notice={envelope?.stale ? <StaleNotice reason={envelope.stale_reason} /> : undefined}
    >
      {drawn.tooFewToRate && (
        <p className="mb-2 text-xs" style={{ color: "var(--text-sec)" }}>
          <span style={{ color: "var(--text-warning)" }}>Counts only.</span> Fewer than 20 people entered, which is too few for a rate to
          mean anything, so no percentage is shown.
        </p>
      )}
      <FunnelRows
        funnel={{ ...drawn, pairs: drawn.pairs.map((pair) => (rated ? pair : { ...pair, pct: null })) }}
        barColour={(index) => STEP_COLOURS[Math.min(index, STEP_COLOURS.length - 1)]!}
        share={shareOf}
        tooltip={(index) => {
          const step = drawn.steps[index]!;
          return rated
            ? `${step.label}: ${step.people} people, ${shareOf(index)} of the ${drawn.entered} who entered`
            : `${step.label}: ${step.people} of the ${drawn.entered} who entered, too few to rate`;
        }}
      />
    </InsightCard>
  );
}
