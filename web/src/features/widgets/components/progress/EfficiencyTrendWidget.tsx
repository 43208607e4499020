// Shots completed per shooting day over the last 30 days, with the average time a shot took.
import { Bar, CartesianGrid, ComposedChart, Line, Tooltip, XAxis, YAxis } from "recharts";

import { useEfficiencyTrend, useShotTiming } from "../../data/useProgressWidgets";
import { averageShotsPerDay, efficiencyPoints, formatShotDuration, meanDurationMs, type TrendRow } from "../../model/progress";
import type { ShotTiming } from "../../model/progress";
import { CHART_AXIS, CHART_GRID, CHART_TOOLTIP, SHOT_GREEN } from "../chartStyle";
import { MeasuredChartBox } from "../MeasuredChartBox";
import { useContainerWidth } from "../useContainerWidth";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";

function TrendBody({ trend, timings }: { trend: readonly TrendRow[]; timings: readonly ShotTiming[] }) {
  const { ref, isCompact } = useContainerWidth();
  const points = efficiencyPoints(trend, timings);
  const mean = meanDurationMs(timings);
  const withLine = !isCompact && points.some((p) => p.avgMinutes !== null);
  return (
    <div ref={ref} className="flex h-full min-h-0 flex-col gap-2">
      <div className="flex items-baseline gap-4 text-xs">
        <span>
          <span className="text-lg font-semibold tabular-nums">{averageShotsPerDay(trend)}</span>
          <span className="ml-1 text-muted-foreground">{isCompact ? "avg" : "shots/day avg"}</span>
        </span>
        {mean !== null ? (
          <span>
            <span className="font-semibold tabular-nums">{formatShotDuration(mean)}</span>
            <span className="ml-1 text-muted-foreground">{isCompact ? "avg/shot" : "avg time per shot"}</span>
          </span>
        ) : null}
      </div>
      <MeasuredChartBox>
        {({ width, height }) => (
          <ComposedChart width={width} height={height} data={points} margin={{ top: 4, right: 4, bottom: 0, left: 0 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="label" {...CHART_AXIS} minTickGap={28} interval="preserveStartEnd" />
            <YAxis yAxisId="shots" {...CHART_AXIS} hide={isCompact} allowDecimals={false} width={24} />
            {withLine ? (
              <YAxis yAxisId="minutes" orientation="right" {...CHART_AXIS} width={28} tickFormatter={(v: number) => `${v}m`} />
            ) : null}
            <Tooltip
              {...CHART_TOOLTIP}
              formatter={(value, name) =>
                name === "avgMinutes" ? [`${String(value)}m`, "Avg duration"] : [`${String(value)} shots`, "Completed"]
              }
            />
            <Bar
              yAxisId="shots"
              dataKey="shots"
              fill={SHOT_GREEN}
              fillOpacity={0.6}
              radius={[3, 3, 0, 0]}
              maxBarSize={16}
              isAnimationActive={false}
            />
            {withLine ? (
              <Line
                yAxisId="minutes"
                dataKey="avgMinutes"
                stroke="hsl(var(--primary))"
                strokeWidth={2}
                dot={{ r: 2 }}
                connectNulls
                isAnimationActive={false}
              />
            ) : null}
          </ComposedChart>
        )}
      </MeasuredChartBox>
    </div>
  );
}

export function EfficiencyTrendWidget({ projectId }: { projectId: string }) {
  const trend = useEfficiencyTrend(projectId, 30);
  const timing = useShotTiming(projectId);
  return (
    <WidgetShell widgetType="efficiency-trend">
      <WidgetQueryBody query={trend} emptyText="Complete shots to see efficiency trends">
        {(rows) => <TrendBody trend={rows} timings={timing.data ?? []} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
