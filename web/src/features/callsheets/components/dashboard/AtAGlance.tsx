// "At a glance": the confirmation rate, who is still to confirm, and when anything last happened.
import type { ReactNode } from "react";

import { formatPercent, relativeTimeLabel, type OverviewTotals } from "../../model/confirmationOverview";
import { countText } from "../../model/callsheetList";

function Glance({ label, value, note, valueClassName }: { label: string; value: ReactNode; note?: string; valueClassName?: string }) {
  return (
    <div className="flex flex-col gap-0.5 rounded-md bg-muted/50 p-3">
      <span className="text-xs text-muted-foreground">{label}</span>
      <span className={`text-lg font-semibold ${valueClassName ?? ""}`}>{value}</span>
      {note ? <span className="text-xs text-muted-foreground">{note}</span> : null}
    </div>
  );
}

export function AtAGlance({
  totals,
  rowCount,
  lastActivityAt,
  now,
}: {
  totals: OverviewTotals;
  rowCount: number;
  lastActivityAt: string | null;
  now: number;
}) {
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-border p-4" data-testid="dashboard-at-a-glance">
      <h2 className="text-sm font-semibold">At a glance</h2>
      <div className="grid gap-3 sm:grid-cols-3">
        <Glance
          label="Confirmation rate"
          value={formatPercent(totals.rate)}
          note={totals.sent > 0 ? `${totals.confirmed} / ${totals.sent} sent` : undefined}
        />
        <Glance
          label="Awaiting confirmation"
          value={totals.pending}
          note={totals.pending > 0 ? countText(rowCount, "callsheet") : "All caught up"}
          valueClassName={totals.pending > 0 ? "text-amber-600" : "text-emerald-600"}
        />
        <Glance label="Last activity" value={relativeTimeLabel(lastActivityAt, now)} note="Most recent send or confirm" />
      </div>
    </section>
  );
}
