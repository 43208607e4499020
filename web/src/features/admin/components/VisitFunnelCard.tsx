// The stitched funnel from the first visit to the first exported or shared work.
import Filter from "lucide-react/icons/filter";

import { LANDING_SITE_HOST, WEB_APP_HOST } from "@/lib/deployment/buildSettings";
import type { InsightQuery } from "../data/useInsight";
import { stitchVisitFunnel, type ConversionAnswer, type FunnelAnswer } from "../model/analytics";
import { FunnelRows } from "./FunnelRows";
import { InsightCard } from "./InsightCard";
import { StaleNotice } from "./StaleNotice";

export interface VisitFunnelCardProps {
  conversion: InsightQuery<ConversionAnswer>;
  firstProject: InsightQuery<FunnelAnswer>;
  coreAction: InsightQuery<FunnelAnswer>;
}

export function VisitFunnelCard({ conversion, firstProject, coreAction }: VisitFunnelCardProps) {
  const queries = [conversion, firstProject, coreAction];
  const drawn = stitchVisitFunnel(conversion.data?.data, firstProject.data?.data, coreAction.data?.data, {
    landing: LANDING_SITE_HOST,
    app: WEB_APP_HOST,
  });
  const entered = drawn?.entered ?? 0;
  const error = conversion.error ?? firstProject.error ?? coreAction.error;
  return (
    <InsightCard
      title="Visit to first output"
      icon={<Filter size={14} />}
      subtitle={
        entered > 0
          ? `${entered} visitors entered · five steps, one scale`
          : "Where people fall out, from the first visit to the first thing they made"
      }
      loading={!error && queries.some((query) => query.isPending)}
      isFetching={queries.some((query) => query.isFetching)}
      error={error}
      onRetry={() => queries.forEach((query) => void query.refetch())}
      hasData={drawn !== null}
      isEmpty={entered === 0}
      emptyMessage="No visits recorded in this range yet, so there is no funnel to draw. This fills as soon as one non-excluded person loads either site."
      bodyHeight={260}
      notice={queries.some((query) => query.data?.stale) ? <StaleNotice /> : undefined}
    >
      {drawn && (
        <>
          {drawn.nonMonotonic ? (
            <p className="mb-2 text-xs" style={{ color: "var(--text-sec)" }}>
              <span style={{ color: "var(--text-warning)" }}>A later step counts more people than the one before it.</span> These five steps
              come from three separate measurements and only the first two share a scan, so this is a stitching artefact rather than people
              appearing from nowhere; the inverted pair is shown as no loss rather than as a negative one.
            </p>
          ) : (
            drawn.tooFewToRate && (
              <p className="mb-2 text-xs" style={{ color: "var(--text-sec)" }}>
                <span style={{ color: "var(--text-warning)" }}>Counts only.</span> Fewer than 20 visitors entered, which is too few for a
                rate to mean anything, so no percentage is shown.
              </p>
            )
          )}
          <FunnelRows
            funnel={drawn}
            barColour={() => "var(--color-teal-9)"}
            tooltip={(index) => {
              const step = drawn.steps[index]!;
              return `${step.label}: ${step.people} people, ${step.provenance ?? ""}`;
            }}
          />
        </>
      )}
    </InsightCard>
  );
}
