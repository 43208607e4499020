// The dashboard's five figures: call sheets, sent, opened, confirmed and pending.
import { toneColours, type Tone } from "@/components/primitives/tonePalette";

import { formatPercent, type OverviewTotals } from "../../model/confirmationOverview";

function Tile({ label, value, tone, hint }: { label: string; value: number; tone: Tone; hint?: string }) {
  const colours = toneColours(tone);
  return (
    <div
      className="flex flex-col gap-1 rounded-lg border p-3"
      style={{ background: colours.fill, borderColor: colours.border }}
      data-testid={`dashboard-tile-${label.toLowerCase()}`}
    >
      <span className="text-xs font-medium text-muted-foreground">{label}</span>
      <span className="text-2xl font-semibold" style={{ color: tone === "neutral" ? undefined : colours.text }}>
        {value}
      </span>
      {hint ? <span className="text-xs text-muted-foreground">{hint}</span> : null}
    </div>
  );
}

export function OverviewTiles({ totals }: { totals: OverviewTotals }) {
  return (
    <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
      <Tile label="Callsheets" value={totals.callsheets} tone="neutral" />
      <Tile label="Sent" value={totals.sent} tone="info" />
      <Tile label="Opened" value={totals.opened} tone="info" />
      <Tile
        label="Confirmed"
        value={totals.confirmed}
        tone="success"
        hint={totals.sent > 0 ? `${formatPercent(totals.rate)} of sends` : undefined}
      />
      <Tile label="Pending" value={totals.pending} tone={totals.pending > 0 ? "warning" : "neutral"} />
    </div>
  );
}
