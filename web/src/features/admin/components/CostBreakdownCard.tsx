// One of the AI usage page's breakdowns: a row per feature, model or account with its cost,
// calls, tokens and a bar against the card's costliest row.
import type { ReactNode } from "react";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { callsText, formatCompact, formatUsd, type AiUsageEntry } from "../model/aiUsage";
import { ratio } from "../model/figures";
import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";
import { RatioBar } from "./RatioBar";

export interface CostBreakdownCardProps<T extends AiUsageEntry> {
  title: string;
  icon: ReactNode;
  rows: T[];
  loading: boolean;
  label: (row: T) => ReactNode;
  rowKey: (row: T) => string;
}

export function CostBreakdownCard<T extends AiUsageEntry>({ title, icon, rows, loading, label, rowKey }: CostBreakdownCardProps<T>) {
  const largest = rows.reduce((max, row) => Math.max(max, row.cost), 0);
  return (
    <AdminCard className="flex flex-col gap-3">
      <CardHeading icon={icon}>{title}</CardHeading>
      {loading ? (
        <Bar height={96} width="100%" />
      ) : rows.length === 0 ? (
        <p className="text-sm" style={{ color: "var(--text-sec)" }}>
          No AI usage in this range yet.
        </p>
      ) : (
        <ul className="flex flex-col gap-3">
          {rows.map((row) => (
            <li key={rowKey(row)} className="flex flex-col gap-1">
              <div className="flex items-center justify-between gap-2 text-sm">
                <span className="min-w-0 truncate">{label(row)}</span>
                <span style={{ fontVariantNumeric: "tabular-nums" }}>{formatUsd(row.cost)}</span>
              </div>
              <p className="text-xs" style={{ color: "var(--text-ter)" }}>
                {callsText(row.calls)} · {formatCompact(row.total_tokens)} tokens
              </p>
              <RatioBar value={ratio(row.cost, largest) ?? 0} colour="var(--accent)" />
            </li>
          ))}
        </ul>
      )}
    </AdminCard>
  );
}
