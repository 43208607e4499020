// Unique visitors per day on the landing site and in the app.
import { format, parseISO } from "date-fns";
import Split from "lucide-react/icons/split";
import { CartesianGrid, Line, LineChart, ReferenceLine, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { LANDING_SITE_HOST, WEB_APP_HOST } from "@/lib/deployment/buildSettings";
import type { InsightQuery } from "../data/useInsight";
import type { VisitorsByHostAnswer } from "../model/analytics";
import { TAXONOMY_CUTOVER } from "../model/insights";
import { InsightCard } from "./InsightCard";
import { StaleNotice } from "./StaleNotice";

const CUTOVER_DAY = TAXONOMY_CUTOVER.at.slice(0, 10);

export function VisitorsByHostCard({ query, includeTest }: { query: InsightQuery<VisitorsByHostAnswer>; includeTest: boolean }) {
  const answer = query.data?.data;
  const points = answer?.points ?? [];
  const crossesCutover = points.length > 0 && points[0]!.day < CUTOVER_DAY && points.at(-1)!.day >= CUTOVER_DAY;
  const landingQuiet = answer !== undefined && answer.marketing_days === 0 && answer.app_days > 0;
  return (
    <InsightCard
      title="Landing site vs app"
      icon={<Split size={14} />}
      className="lg:col-span-3"
      subtitle={
        answer
          ? `${answer.marketing_pageviews} pageviews on the landing site · ${answer.app_pageviews} in the app`
          : "Unique visitors per day, split by which site they were on"
      }
      loading={query.isPending && !query.isError}
      isFetching={query.isFetching}
      error={query.error}
      onRetry={() => void query.refetch()}
      isEmpty={answer !== undefined && answer.marketing_days === 0 && answer.app_days === 0}
      emptyMessage={
        includeTest
          ? `No visits to either site in this range yet. This fills when anyone loads ${LANDING_SITE_HOST} or ${WEB_APP_HOST}.`
          : "No visits to either site from a non-excluded account in this range yet. This fills when a real visitor loads either site."
      }
      bodyHeight={220}
      notice={query.data?.stale ? <StaleNotice reason={query.data.stale_reason} /> : undefined}
    >
      {landingQuiet && (
        <p className="mb-2 text-xs" style={{ color: "var(--text-sec)" }}>
          <span style={{ color: "var(--text-warning)" }}>No visits from the marketing site under this filter yet.</span>{" "}
          {includeTest
            ? `${LANDING_SITE_HOST} is emitting again, and every visitor it has recorded so far is either a crawler or an account excluded from metrics.`
            : `${LANDING_SITE_HOST} is emitting again, and every visitor it has recorded so far is excluded from metrics, so the line stays flat until a real one arrives.`}
        </p>
      )}
      <div style={{ height: 200 }}>
        <ResponsiveContainer width="100%" height="100%">
          <LineChart data={points}>
            <CartesianGrid vertical={false} strokeOpacity={0.3} />
            <XAxis dataKey="day" tickFormatter={(day: string) => format(parseISO(day), "MMM d")} tick={{ fontSize: 10 }} />
            <YAxis allowDecimals={false} tick={{ fontSize: 10 }} width={32} />
            <Tooltip labelFormatter={(day) => format(parseISO(String(day)), "MMM d, yyyy")} />
            <Line
              type="monotone"
              dataKey="marketing_visitors"
              name="Landing site"
              stroke="var(--chart-series-1)"
              strokeWidth={2}
              dot={false}
              activeDot={{ r: 4 }}
            />
            <Line
              type="monotone"
              dataKey="app_visitors"
              name="App"
              stroke="var(--chart-series-2)"
              strokeWidth={2}
              dot={false}
              activeDot={{ r: 4 }}
            />
            {crossesCutover && (
              <ReferenceLine
                x={CUTOVER_DAY}
                stroke="var(--warning)"
                strokeDasharray="3 3"
                label={{ value: "taxonomy fix", fontSize: 10 }}
              />
            )}
          </LineChart>
        </ResponsiveContainer>
      </div>
      <p className="mt-2 flex gap-3 text-xs" style={{ color: "var(--text-ter)" }}>
        <span style={{ color: "var(--chart-series-1)" }}>{answer?.marketing_host || "Landing site"}</span>
        <span style={{ color: "var(--chart-series-2)" }}>{answer?.app_host || "App"}</span>
        <span>daily uniques, which do not add up across days</span>
      </p>
    </InsightCard>
  );
}
