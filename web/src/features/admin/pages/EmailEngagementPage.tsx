// The console's e-mail engagement: delivery, opens, clicks and bounces per kind over a range.
import MailCheck from "lucide-react/icons/mail-check";
import MailOpen from "lucide-react/icons/mail-open";
import MailX from "lucide-react/icons/mail-x";
import MousePointerClick from "lucide-react/icons/mouse-pointer-click";
import RefreshCw from "lucide-react/icons/refresh-cw";
import Send from "lucide-react/icons/send";
import { useMemo, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { AdminErrorPanel } from "../components/AdminErrorPanel";
import { AdminPage } from "../components/AdminPage";
import { EngagementTable } from "../components/EngagementTable";
import { StatCard } from "../components/StatCard";
import { useEmailEngagement } from "../data/useEmails";
import { engagementRange, engagementTotals, PRESET_DAYS, type PresetDays } from "../model/emails";
import { formatCount, percentText, ratio } from "../model/figures";

const FOOTER =
  "Open / click rates are calculated against delivered emails. Webhook events are received in near real-time once the Resend webhook is configured.";

function DateInput({ label, value, onChange }: { label: string; value: string; onChange: (value: string) => void }) {
  return (
    <label className="flex items-center gap-1 text-xs" style={{ color: "var(--text-sec)" }}>
      {label}
      <input
        type="date"
        aria-label={label}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        className="h-8 w-[150px] rounded-md border px-2 text-sm"
        style={{ borderColor: "var(--border-sub)", background: "var(--bg-surface)", color: "var(--text-pri)" }}
      />
    </label>
  );
}

export function EmailEngagementPage() {
  const [preset, setPreset] = useState<PresetDays>(30);
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [custom, setCustom] = useState(false);
  // Only a change of the inputs moves the range: "now" is read when they change.
  const range = useMemo(() => engagementRange(preset, custom, from, to, new Date()), [preset, custom, from, to]);
  const query = useEmailEngagement(range.start, range.end);

  if (query.isError) {
    return (
      <AdminPage title="Email Engagement">
        <AdminErrorPanel error={query.error} onRetry={() => void query.refetch()} isRetrying={query.isFetching} />
      </AdminPage>
    );
  }
  const rows = query.data ?? [];
  const totals = engagementTotals(rows);
  const loading = query.isPending;
  return (
    <AdminPage
      title="Email Engagement"
      description={`Aggregate delivery, open and click metrics by email kind · ${range.label}`}
      actions={
        <>
          <ViewSwitcher
            aria-label="Date range preset"
            items={[...PRESET_DAYS.map((days) => ({ value: String(days), label: `${days}d` })), { value: "custom", label: "Custom" }]}
            value={custom ? "custom" : String(preset)}
            onValueChange={(value) => {
              if (value === "custom") {
                setCustom(true);
              } else {
                setCustom(false);
                setPreset(Number(value) as PresetDays);
              }
            }}
          />
          <DateInput
            label="From"
            value={from}
            onChange={(value) => {
              setFrom(value);
              setCustom(true);
            }}
          />
          <DateInput
            label="To"
            value={to}
            onChange={(value) => {
              setTo(value);
              setCustom(true);
            }}
          />
          <Button variant="secondary" size="chip" aria-label="Refresh" disabled={query.isFetching} onClick={() => void query.refetch()}>
            <RefreshCw size={14} className={query.isFetching ? "animate-spin" : undefined} />
          </Button>
        </>
      }
      footer={FOOTER}
    >
      <div className="grid grid-cols-2 gap-4 md:grid-cols-5">
        <StatCard label="Sent" value={formatCount(totals.sent)} icon={<Send size={16} />} loading={loading} valueSize="md" />
        <StatCard
          label="Delivered"
          value={formatCount(totals.delivered)}
          sub={percentText(ratio(totals.delivered, totals.sent))}
          icon={<MailCheck size={16} />}
          accent="success"
          loading={loading}
          valueSize="md"
        />
        <StatCard
          label="Opened"
          value={formatCount(totals.opened)}
          sub={percentText(ratio(totals.opened, totals.delivered))}
          icon={<MailOpen size={16} />}
          accent="info"
          loading={loading}
          valueSize="md"
        />
        <StatCard
          label="Clicked"
          value={formatCount(totals.clicked)}
          sub={percentText(ratio(totals.clicked, totals.delivered))}
          icon={<MousePointerClick size={16} />}
          accent="success"
          loading={loading}
          valueSize="md"
        />
        <StatCard
          label="Bounced"
          value={formatCount(totals.bounced)}
          sub={percentText(ratio(totals.bounced, totals.sent))}
          icon={<MailX size={16} />}
          accent="warning"
          loading={loading}
          valueSize="md"
          tone={totals.bounced > 0 ? "destructive" : "default"}
        />
      </div>
      <EngagementTable rows={rows} loading={loading} />
    </AdminPage>
  );
}
