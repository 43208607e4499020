// One account's events per day over the chosen range.
import { format, parse } from "date-fns";
import ChartLine from "lucide-react/icons/chart-line";
import { useId } from "react";
import { Area, AreaChart, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import type { InsightQuery } from "../data/useInsight";
import { fillActivityDays, type ActivityAnswer } from "../model/behaviour";
import { InsightCard } from "./InsightCard";

// A "yyyy-MM-dd" day is a local calendar date; any other text is shown as it is.
const dayLabel = (day: string, pattern: string) =>
  /^\d{4}-\d{2}-\d{2}$/.test(day) ? format(parse(day, "yyyy-MM-dd", new Date()), pattern) : day;

export interface ActivityOverTimeCardProps {
  query: InsightQuery<ActivityAnswer>;
  days: number;
  predatesCutover: boolean;
  cutoverAt: string | undefined;
}

export function ActivityOverTimeCard({ query, days, predatesCutover, cutoverAt }: ActivityOverTimeCardProps) {
  const gradient = useId().replace(/:/g, "");
  const envelope = query.data;
  const points = fillActivityDays(envelope?.data, envelope?.window) ?? [];
  const cutoverDay = cutoverAt?.slice(0, 10);
  return (
    <InsightCard
      title="Activity over time"
      icon={<ChartLine size={14} />}
      subtitle={`Events per day for this user, last ${days} days`}
      loading={query.isPending && !query.isError}
      isFetching={query.isFetching}
      error={query.error}
      onRetry={() => void query.refetch()}
      isEmpty={envelope?.data?.total_events === 0}
      emptyMessage={
        predatesCutover
          ? "No events captured for this user in this range. This account predates the corrected event taxonomy, so an empty chart here does not mean they were inactive."
          : "No events captured for this user in this range. That is a quiet account, not a failed read."
      }
      bodyHeight={220}
    >
      <div style={{ height: 224 }}>
        <ResponsiveContainer width="100%" height="100%">
          <AreaChart data={points}>
            <defs>
              <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
                <stop offset="0%" stopColor="var(--accent)" stopOpacity={0.32} />
                <stop offset="100%" stopColor="var(--accent)" stopOpacity={0} />
              </linearGradient>
            </defs>
            <XAxis dataKey="day" tickFormatter={(day: string) => dayLabel(day, "d MMM")} tick={{ fontSize: 10 }} minTickGap={24} />
            <YAxis allowDecimals={false} tick={{ fontSize: 10 }} width={28} />
            <Tooltip labelFormatter={(day) => dayLabel(String(day), "d MMM yyyy")} />
            <Area type="monotone" dataKey="events" stroke="var(--accent)" strokeWidth={2} fill={`url(#${gradient})`} />
            {cutoverDay && points.some((point) => point.day === cutoverDay) && (
              <ReferenceLine
                x={cutoverDay}
                stroke="var(--warning)"
                strokeDasharray="3 3"
                label={{ value: "taxonomy cutover", fontSize: 10 }}
              />
            )}
          </AreaChart>
        </ResponsiveContainer>
      </div>
    </InsightCard>
  );
}
