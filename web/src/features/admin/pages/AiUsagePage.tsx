// The console's AI spend: totals, spend and calls per day, and the costliest features, models
// and accounts.
import Activity from "lucide-react/icons/activity";
import Bot from "lucide-react/icons/bot";
import Building2 from "lucide-react/icons/building-2";
import Coins from "lucide-react/icons/coins";
import DollarSign from "lucide-react/icons/dollar-sign";
import Layers from "lucide-react/icons/layers";
import Sparkles from "lucide-react/icons/sparkles";
import { useState } from "react";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { AdminCard } from "../components/AdminCard";
import { AdminErrorPanel } from "../components/AdminErrorPanel";
import { AdminPage } from "../components/AdminPage";
import { CostBreakdownCard } from "../components/CostBreakdownCard";
import { DailyAreaChart } from "../components/DailyAreaChart";
import { RangeSwitch, type RangeDays } from "../components/RangeSwitches";
import { StatCard } from "../components/StatCard";
import { useAdminAiUsage } from "../data/useAdminAiUsage";
import { formatCompact, formatUsd, spendTick } from "../model/aiUsage";
import { formatCount } from "../model/figures";
import { lastDaysText } from "../model/overview";
import { updatedText } from "../model/updatedText";

export function AiUsagePage() {
  const [days, setDays] = useState<RangeDays>(30);
  const query = useAdminAiUsage(days);

  if (query.isError) {
    return (
      <AdminPage title="AI Usage">
        <AdminErrorPanel error={query.error} onRetry={() => void query.refetch()} isRetrying={query.isFetching} />
      </AdminPage>
    );
  }
  const usage = query.data;
  const loading = query.isPending;
  const totals = usage?.totals;
  const daily = usage?.daily ?? [];
  return (
    <AdminPage
      title="AI Usage"
      description={`OpenRouter spend and call volume across AI features · ${lastDaysText(days)}`}
      actions={<RangeSwitch days={days} onChange={setDays} />}
      footer={updatedText(query.isFetching, usage?.period.end)}
    >
      <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
        <StatCard label="Total spend" value={formatUsd(totals?.cost ?? 0)} icon={<DollarSign size={16} />} loading={loading} />
        <StatCard label="Calls" value={formatCount(totals?.calls)} icon={<Activity size={16} />} accent="success" loading={loading} />
        <StatCard
          label="Total tokens"
          value={formatCompact(totals?.total_tokens ?? 0)}
          sub={`${formatCompact(totals?.prompt_tokens ?? 0)} prompt · ${formatCompact(totals?.completion_tokens ?? 0)} completion`}
          icon={<Coins size={16} />}
          accent="info"
          loading={loading}
        />
        <StatCard
          label="Avg cost / call"
          value={totals && totals.calls > 0 ? formatUsd(totals.cost / totals.calls) : "n/a"}
          icon={<Sparkles size={16} />}
          accent="warning"
          loading={loading}
        />
      </div>
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
        <AdminCard className="flex flex-col gap-3">
          <div>
            <h2 className="text-sm font-semibold">Daily spend</h2>
            <p className="text-xs" style={{ color: "var(--text-sec)" }}>
              {totals ? formatUsd(totals.cost) : "…"} over {days}d
            </p>
          </div>
          {loading ? (
            <Bar height={128} width="100%" />
          ) : (
            <DailyAreaChart points={daily} dataKey="cost" colour="var(--accent)" yAxisWidth={44} allowDecimals formatValue={spendTick} />
          )}
        </AdminCard>
        <AdminCard className="flex flex-col gap-3">
          <div>
            <h2 className="text-sm font-semibold">Daily calls</h2>
            <p className="text-xs" style={{ color: "var(--text-sec)" }}>
              {totals ? formatCount(totals.calls) : "…"} calls over {days}d
            </p>
          </div>
          {loading ? (
            <Bar height={128} width="100%" />
          ) : (
            <DailyAreaChart points={daily} dataKey="calls" colour="var(--success)" yAxisWidth={44} formatValue={formatCompact} />
          )}
        </AdminCard>
      </div>
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-3">
        <CostBreakdownCard
          title="Cost by feature"
          icon={<Layers size={14} />}
          rows={usage?.by_feature ?? []}
          loading={loading}
          label={(row) => row.feature}
          rowKey={(row) => row.feature}
        />
        <CostBreakdownCard
          title="Cost by model"
          icon={<Bot size={14} />}
          rows={usage?.by_model ?? []}
          loading={loading}
          label={(row) => row.model}
          rowKey={(row) => row.model}
        />
        <CostBreakdownCard
          title="Top accounts by cost"
          icon={<Building2 size={14} />}
          rows={usage?.by_account ?? []}
          loading={loading}
          rowKey={(row) => row.account_id ?? "unattributed"}
          label={(row) =>
            row.account_id ? (
              <LabeledTooltip label={row.account_id}>
                <span className="font-mono">{row.account_id.slice(0, 8)}</span>
              </LabeledTooltip>
            ) : (
              "Unattributed"
            )
          }
        />
      </div>
    </AdminPage>
  );
}
