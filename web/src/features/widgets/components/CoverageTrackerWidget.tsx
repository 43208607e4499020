// The coverage tracker: how many of each scene's shots are done, as one bar per scene (or, in a
// square card, the overall percentage).
import { Icon } from "@/components/icons/Icon";
import { WidgetSizeContext, useWidgetSize } from "../context/widgetContexts";
import { useCoverageTracker } from "../data/useCoverageTracker";
import { COVERAGE_BAR_UNIT_PX, coverageBarWidth, coverageTotals, sceneCountText, type CoverageRow } from "../model/coverage";
import type { WidgetSize } from "../model/sizes";
import { WidgetQueryBody } from "./WidgetQueryBody";
import { WidgetShell } from "./WidgetShell";

export const COVERAGE_EMPTY_TEXT = "Add scenes and shots to track coverage";

function SceneBar({ row, index }: { row: CoverageRow; index: number }) {
  const empty = row.totalShots === 0;
  return (
    <li
      className="flex shrink-0 flex-col items-center justify-between"
      style={{ height: 56 }}
      aria-label={`Scene ${index + 1}${row.sceneName ? ` ${row.sceneName}` : ""}: ${row.completedShots} of ${row.totalShots} shots completed`}
    >
      <span className="text-[10px] tabular-nums text-muted-foreground">{index + 1}</span>
      <span
        className="relative block overflow-hidden rounded"
        style={{
          width: coverageBarWidth(row),
          height: COVERAGE_BAR_UNIT_PX,
          background: empty ? "hsl(var(--destructive) / 0.15)" : "hsl(var(--primary) / 0.2)",
        }}
      >
        <span
          className="absolute inset-y-0 left-0 bg-primary"
          style={{ width: row.completedShots * COVERAGE_BAR_UNIT_PX, transition: "width 500ms ease" }}
        />
      </span>
      <span className="text-[10px] tabular-nums text-muted-foreground">{empty ? "" : `${row.completedShots}/${row.totalShots}`}</span>
    </li>
  );
}

function CoverageBody({ rows }: { rows: readonly CoverageRow[] }) {
  const size = useWidgetSize();
  const totals = coverageTotals(rows);
  if (size === "square") {
    return (
      <div className="flex h-full flex-col items-start justify-center gap-1">
        <Icon name="map" size="md" className="text-muted-foreground" />
        <span className="text-3xl font-semibold tabular-nums">{totals.percent}%</span>
        <span className="text-xs text-muted-foreground">
          {`${totals.completed}/${totals.shots} shots · ${sceneCountText(totals.scenes)}`}
        </span>
      </div>
    );
  }
  return (
    <div className="flex min-h-0 flex-col gap-2">
      <div className="flex items-center justify-between text-sm">
        <span className="flex items-center gap-1.5 font-medium">
          <Icon name="map" size="sm" className="text-muted-foreground" />
          {`${totals.percent}% covered`}
        </span>
        <span className="text-xs text-muted-foreground">{sceneCountText(totals.scenes)}</span>
      </div>
      <ol aria-label="Coverage per scene" className="flex items-end overflow-x-auto pb-1" style={{ gap: 6 }}>
        {rows.map((row, index) => (
          <SceneBar key={row.sceneId} row={row} index={index} />
        ))}
      </ol>
      {size === "large" ? (
        <div className="flex gap-4 text-xs text-muted-foreground">
          <span className="flex items-center gap-1">
            <span className="inline-block size-2.5 rounded-sm bg-primary" />
            Completed
          </span>
          <span className="flex items-center gap-1">
            <span className="inline-block size-2.5 rounded-sm" style={{ background: "hsl(var(--primary) / 0.2)" }} />
            Incomplete
          </span>
        </div>
      ) : null}
    </div>
  );
}

function CoverageContent({ projectId, versionId }: { projectId: string; versionId?: string | null }) {
  const query = useCoverageTracker(projectId, versionId);
  return (
    <WidgetShell widgetType="coverage-tracker">
      <WidgetQueryBody query={query} emptyText={COVERAGE_EMPTY_TEXT}>
        {(rows) => <CoverageBody rows={rows} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}

export function CoverageTrackerWidget({ projectId, versionId, size }: { projectId: string; versionId?: string | null; size?: WidgetSize }) {
  if (!size) return <CoverageContent projectId={projectId} versionId={versionId} />;
  return (
    <WidgetSizeContext.Provider value={size}>
      <CoverageContent projectId={projectId} versionId={versionId} />
    </WidgetSizeContext.Provider>
  );
}
