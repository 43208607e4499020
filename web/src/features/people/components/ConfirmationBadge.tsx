// A person's call-sheet confirmations as "<confirmed>/<sent>" with the state's icon and colour;
// the tooltip lists the call sheets.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { CONFIRMATION_LABELS, confirmationState, type ConfirmationRow, type ConfirmationState } from "../model/confirmations";

const LOOK: Record<ConfirmationState, { icon: string; className: string }> = {
  all: { icon: "check", className: "text-[var(--success)]" },
  partial: { icon: "check", className: "text-[var(--success)]" },
  opened: { icon: "mail-open", className: "text-[var(--info)]" },
  awaiting: { icon: "clock", className: "text-[var(--warning)]" },
};
const MAX_LISTED = 6;

function tooltipOf(row: ConfirmationRow, state: ConfirmationState): string {
  if (row.callsheets.length === 0) return CONFIRMATION_LABELS[state];
  const lines = row.callsheets.slice(0, MAX_LISTED).map((sheet) => {
    const status = sheet.status ? `${sheet.status[0]?.toUpperCase()}${sheet.status.slice(1)}` : "";
    return `${sheet.title || "Callsheet"}: ${status}`;
  });
  const more = row.callsheets.length > MAX_LISTED ? [`+${row.callsheets.length - MAX_LISTED} more`] : [];
  return [`${row.confirmed_total} of ${row.sent_total} callsheets confirmed`, ...lines, ...more].join("\n");
}

export function ConfirmationBadge({ row }: { row: ConfirmationRow | undefined }) {
  const state = confirmationState(row);
  if (!row || !state) return <span className="text-[var(--text-ter)]">—</span>;
  const look = LOOK[state];
  return (
    <span
      className={cn("inline-flex items-center gap-1 text-xs", look.className)}
      title={tooltipOf(row, state)}
      aria-label={CONFIRMATION_LABELS[state]}
    >
      <Icon name={look.icon} size="sm" />
      {row.confirmed_total}/{row.sent_total}
    </span>
  );
}
