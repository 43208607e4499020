// One call sheet's sends as a bar: confirmed, opened and not yet opened, each as wide as its share.
import { barMix, type ConfirmationOverviewRow } from "../../model/confirmationOverview";

const SEGMENTS = [
  { key: "confirmed", word: "confirmed", className: "bg-emerald-500" },
  { key: "opened", word: "opened", className: "bg-blue-500" },
  { key: "notOpened", word: "pending", className: "bg-muted-foreground/25" },
] as const;

export function StatusBar({ row }: { row: Pick<ConfirmationOverviewRow, "sent_count" | "opened_count" | "confirmed_count"> }) {
  if (row.sent_count === 0) return <div className="h-2 w-full rounded-full bg-muted" title="No recipients yet" />;
  const mix = barMix(row);
  return (
    <div className="flex h-2 w-full overflow-hidden rounded-full bg-muted">
      {SEGMENTS.map((segment) =>
        mix[segment.key] > 0 ? (
          <div
            key={segment.key}
            className={segment.className}
            style={{ width: `${(mix[segment.key] / row.sent_count) * 100}%` }}
            title={`${mix[segment.key]} ${segment.word}`}
          />
        ) : null,
      )}
    </div>
  );
}
