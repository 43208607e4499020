// Where visitors came from: first-touch sources and countries.
import Globe from "lucide-react/icons/globe";
import Signpost from "lucide-react/icons/signpost";

import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { InsightQuery } from "../data/useInsight";
import type { CountriesAnswer, SourcesAnswer } from "../model/analytics";
import { InsightCard } from "./InsightCard";
import { RatioBar } from "./RatioBar";
import { StaleNotice } from "./StaleNotice";

const cardState = <T,>(query: InsightQuery<T>) => ({
  loading: query.isPending && !query.isError,
  isFetching: query.isFetching,
  error: query.error,
  onRetry: () => void query.refetch(),
  notice: query.data?.stale ? <StaleNotice reason={query.data.stale_reason} /> : undefined,
});

export function SourcesCard({ query }: { query: InsightQuery<SourcesAnswer> }) {
  const answer = query.data?.data;
  const sources = answer?.sources ?? [];
  return (
    <InsightCard
      {...cardState(query)}
      title="Sources"
      icon={<Signpost size={14} />}
      className="lg:col-span-2"
      subtitle={
        sources.length > 0
          ? `${answer?.total_visitors ?? 0} visitors across ${sources.length} ${sources.length === 1 ? "source" : "sources"}, attributed at first touch`
          : "Referrer or utm_source, attributed to each person's first touch"
      }
      isEmpty={sources.length === 0}
      emptyMessage="No sources yet. This fills as soon as one non-excluded visitor arrives with a referrer or a utm_source."
    >
      <table className="w-full text-sm">
        <thead style={{ color: "var(--text-ter)" }}>
          <tr>
            <th className="text-left text-xs font-medium">Source</th>
            <th className="text-right text-xs font-medium">Visitors</th>
            <th className="text-right text-xs font-medium">Signups</th>
            <th className="text-left text-xs font-medium">Conversion</th>
          </tr>
        </thead>
        <tbody>
          {sources.map((row) => (
            <tr key={row.source}>
              <td className="max-w-[200px] truncate" title={row.source}>
                {row.source}
              </td>
              <td className="text-right">{row.visitors}</td>
              <td className="text-right">{row.signups}</td>
              <td className="pl-3">
                {row.rate === null ? (
                  <LabeledTooltip label={`${row.visitors} visitors is fewer than the 20 needed for a rate to mean anything`}>
                    <span className="text-xs" style={{ color: "var(--text-warning)" }}>
                      too few to rate
                    </span>
                  </LabeledTooltip>
                ) : (
                  <div className="flex items-center gap-2">
                    <div className="w-20">
                      <RatioBar value={row.rate} colour="var(--accent)" height={6} />
                    </div>
                    <span className="text-xs">{Math.round(row.rate * 100)}%</span>
                  </div>
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </InsightCard>
  );
}

export function CountriesCard({ query }: { query: InsightQuery<CountriesAnswer> }) {
  const answer = query.data?.data;
  const countries = answer?.countries ?? [];
  const largest = countries.reduce((max, row) => Math.max(max, row.visitors), 0);
  return (
    <InsightCard
      {...cardState(query)}
      title="Countries"
      icon={<Globe size={14} />}
      subtitle={
        answer && countries.length > 0
          ? `${answer.distinct_countries} ${answer.distinct_countries === 1 ? "country" : "countries"} · ${answer.summed_visitors} visitors summed across them`
          : "Visitors by country, top eight and the rest"
      }
      isEmpty={countries.length === 0}
      emptyMessage="No located visitors in this range yet. This fills as soon as one non-excluded person loads either site."
    >
      <ul className="flex flex-col gap-2 text-sm">
        {countries.map((row) => (
          <li key={row.country} className="flex flex-col gap-1">
            <div className="flex justify-between">
              <span style={{ color: row.other ? "var(--text-ter)" : undefined }}>{row.country}</span>
              <span>{row.visitors}</span>
            </div>
            <div style={{ opacity: row.other ? 0.45 : 1 }}>
              <RatioBar value={largest > 0 ? row.visitors / largest : 0} colour="var(--accent)" height={6} />
            </div>
          </li>
        ))}
      </ul>
      {answer && answer.collapsed_countries > 0 && (
        <p className="mt-2 text-xs" style={{ color: "var(--text-ter)" }}>
          Other is the summed tail of {answer.collapsed_countries} more countries
        </p>
      )}
    </InsightCard>
  );
}
