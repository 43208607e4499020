// "Per callsheet": one row per call sheet with its bar, counts, rate and last send.
import { Badge } from "@/components/primitives/Badge/Badge";

import { statusTone } from "../CallsheetFacts";
import { countText } from "../../model/callsheetList";
import { formatPercent, formatShortDate, relativeTimeLabel, type ConfirmationOverviewRow } from "../../model/confirmationOverview";

import { StatusBar } from "./StatusBar";

function CallsheetRow({ row, now, onOpen }: { row: ConfirmationOverviewRow; now: number; onOpen: () => void }) {
  return (
    <li>
      <button
        type="button"
        className="flex w-full items-center gap-4 px-4 py-3 text-left hover:bg-[var(--bg-hover)]"
        onClick={onOpen}
        data-testid="dashboard-callsheet-row"
      >
        <div className="flex min-w-0 flex-1 flex-col gap-1.5">
          <div className="flex min-w-0 items-center gap-2">
            <span className="truncate text-sm font-medium">{row.title || "Untitled callsheet"}</span>
            {row.shoot_date ? <Badge tone="neutral">{formatShortDate(row.shoot_date)}</Badge> : null}
            {row.status ? <Badge tone={statusTone(row.status)}>{row.status}</Badge> : null}
          </div>
          <StatusBar row={row} />
          <div className="flex flex-wrap gap-x-3 text-xs text-muted-foreground">
            <span>{countText(row.total_recipients, "recipient")}</span>
            <span className="text-emerald-600">{row.confirmed_count} confirmed</span>
            <span className="text-blue-600">{row.opened_count} opened</span>
            <span>{row.pending_count} pending</span>
          </div>
        </div>
        <div className="flex shrink-0 flex-col items-end gap-0.5">
          <span className="text-sm font-semibold">{formatPercent(row.confirmation_rate)}</span>
          <span className="text-xs text-muted-foreground">{relativeTimeLabel(row.last_send_at, now)}</span>
        </div>
      </button>
    </li>
  );
}

export function PerCallsheetList({
  rows,
  now,
  onOpen,
}: {
  rows: readonly ConfirmationOverviewRow[];
  now: number;
  onOpen: (row: ConfirmationOverviewRow) => void;
}) {
  return (
    <section className="flex flex-col rounded-lg border border-border" data-testid="dashboard-per-callsheet">
      <header className="flex items-center justify-between border-b border-border px-4 py-3">
        <h2 className="text-sm font-semibold">Per callsheet</h2>
        <span className="text-xs text-muted-foreground">{countText(rows.length, "callsheet")}</span>
      </header>
      <ul className="divide-y divide-border">
        {rows.map((row) => (
          <CallsheetRow key={row.callsheet_id} row={row} now={now} onOpen={() => onOpen(row)} />
        ))}
      </ul>
    </section>
  );
}
