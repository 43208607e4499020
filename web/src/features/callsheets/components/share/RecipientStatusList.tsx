// The people a call sheet was mailed to, each with when it was sent and confirmed, whether they
// opened or confirmed it, and (where allowed) a way to remove them; optionally with a summary.
import { capitalised } from "@/lib/util/capitalised";
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

import { recipientState, recipientTime, type RecipientRecord, type RecipientState } from "../../model/recipientStatus";

const BADGES: Record<RecipientState, { label: string; icon: string; className: string }> = {
  confirmed: { label: "Confirmed", icon: "check-circle", className: "bg-emerald-500/15 text-emerald-600" },
  opened: { label: "Opened", icon: "mail-open", className: "bg-blue-500/15 text-blue-600" },
  sent: { label: "Sent", icon: "clock", className: "bg-muted text-muted-foreground" },
};

export interface RecipientStatusListProps {
  recipients: readonly RecipientRecord[];
  onDelete?: (recipient: RecipientRecord) => void;
  showSummary?: boolean;
  emptyHint?: string;
  className?: string;
}

function StateBadge({ state }: { state: RecipientState }) {
  const badge = BADGES[state];
  return (
    <span className={cn("inline-flex shrink-0 items-center gap-1 rounded-full px-2 py-0.5 text-[11px] font-medium", badge.className)}>
      <Icon name={badge.icon} size="xs" />
      {badge.label}
    </span>
  );
}

function RecipientRow({ recipient, onDelete }: { recipient: RecipientRecord; onDelete?: (recipient: RecipientRecord) => void }) {
  const person = recipient.matched_person;
  return (
    <li className="flex items-center gap-2 py-1.5" data-testid="callsheet-recipient">
      <div className="flex min-w-0 flex-1 flex-col">
        <div className="flex min-w-0 items-center gap-1.5">
          <span className="truncate text-[13px] text-foreground">{recipient.email}</span>
          {person ? (
            <span className="inline-flex shrink-0 items-center gap-1 rounded-full bg-muted px-1.5 text-[11px] text-muted-foreground">
              <Icon name="user" size="xs" />
              {person.name}
              <span aria-hidden>·</span>
              {capitalised(person.kind)}
            </span>
          ) : null}
        </div>
        <span className="text-[11px] text-muted-foreground">
          {recipientTime(recipient.sent_at)}
          {recipient.confirmed_at ? <span className="text-emerald-600"> · confirmed {recipientTime(recipient.confirmed_at)}</span> : null}
        </span>
      </div>
      <StateBadge state={recipientState(recipient)} />
      {onDelete ? (
        <button
          type="button"
          aria-label={`Remove ${recipient.email}`}
          title="Remove recipient"
          className="inline-flex h-7 w-7 items-center justify-center rounded-md text-muted-foreground hover:bg-[var(--bg-hover)] hover:text-[var(--danger)]"
          onClick={() => onDelete(recipient)}
        >
          <Icon name="trash-2" size="sm" />
        </button>
      ) : null}
    </li>
  );
}

export function RecipientStatusList({
  recipients,
  onDelete,
  showSummary = false,
  emptyHint = "No recipients yet",
  className,
}: RecipientStatusListProps) {
  if (recipients.length === 0) {
    return <p className={cn("py-3 text-center text-xs text-muted-foreground", className)}>{emptyHint}</p>;
  }
  const confirmed = recipients.filter((recipient) => recipient.confirmed_at).length;
  return (
    <div className={className}>
      {showSummary ? (
        <div className="flex items-center justify-between pb-1 text-[11px] font-medium text-muted-foreground">
          <span>{`Sent (${recipients.length})`}</span>
          <span
            className={confirmed === recipients.length ? "text-emerald-600" : undefined}
          >{`${confirmed} of ${recipients.length} confirmed`}</span>
        </div>
      ) : null}
      <ul className="divide-y divide-border">
        {recipients.map((recipient) => (
          <RecipientRow key={recipient.id} recipient={recipient} onDelete={onDelete} />
        ))}
      </ul>
    </div>
  );
}
