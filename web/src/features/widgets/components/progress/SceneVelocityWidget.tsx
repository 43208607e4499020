// Per-scene velocity: completed and remaining shots of each scene as stacked bars.
import { Bar, BarChart, CartesianGrid, Tooltip, XAxis, YAxis } from "recharts";

import { useSceneVelocity, useShotTiming } from "../../data/useProgressWidgets";
import { averageVelocity, formatShotDuration, meanDurationMs, velocityBars, type ShotTiming, type VelocityRow } from "../../model/progress";
import { CHART_AXIS, CHART_GRID, CHART_TOOLTIP, SHOT_GREEN } from "../chartStyle";
import { MeasuredChartBox } from "../MeasuredChartBox";
import { useContainerWidth } from "../useContainerWidth";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

function VelocityBody({ rows, timings }: { rows: readonly VelocityRow[]; timings: readonly ShotTiming[] }) {
  const { ref, isCompact } = useContainerWidth();
  const mean = meanDurationMs(timings);
  return (
    <div ref={ref} className="flex h-full min-h-0 flex-col gap-2">
      <div className="flex items-baseline gap-4 text-xs">
        <span>
          <span className="text-lg font-semibold tabular-nums">{averageVelocity(rows)}</span>
          <span className="ml-1 text-muted-foreground">{isCompact ? "vel" : "avg velocity"}</span>
        </span>
        {mean !== null ? (
          <span>
            <span className="font-semibold tabular-nums">{formatShotDuration(mean)}</span>
            <span className="ml-1 text-muted-foreground">{isCompact ? "avg/shot" : `avg per shot · ${timings.length} timed`}</span>
          </span>
        ) : null}
      </div>
      <MeasuredChartBox>
        {({ width, height }) => (
          <BarChart
            width={width}
            height={height}
            data={velocityBars(rows)}
            barCategoryGap="20%"
            margin={{ top: 4, right: 4, bottom: 0, left: 0 }}
          >
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="label" {...CHART_AXIS} />
            <YAxis {...CHART_AXIS} hide={isCompact} allowDecimals={false} width={24} />
            <Tooltip {...CHART_TOOLTIP} formatter={(value, name) => [String(value), name === "completed" ? "Completed" : "Remaining"]} />
            <Bar dataKey="remaining" stackId="shots" fill="hsl(var(--muted))" maxBarSize={18} isAnimationActive={false} />
            <Bar dataKey="completed" stackId="shots" fill={SHOT_GREEN} fillOpacity={0.8} maxBarSize={18} isAnimationActive={false} />
          </BarChart>
        )}
      </MeasuredChartBox>
    </div>
  );
}

export function SceneVelocityWidget({ projectId }: { projectId: string }) {
  const velocity = useSceneVelocity(projectId);
  const timing = useShotTiming(projectId);
  return (
    <WidgetShell widgetType="scene-velocity">
      <WidgetQueryBody query={velocity} emptyText="Add and complete shots to track scene velocity">
        {(rows) => <VelocityBody rows={rows} timings={timing.data ?? []} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
