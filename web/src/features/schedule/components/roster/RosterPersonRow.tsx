// One person on the day's roster: name, badges, second line, call and remove, and their per-day
// details when expanded.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";

import type { AvailabilityAnswer } from "../../model/dayRoster";

export interface CallBadge {
  text: string;
  tooltip: string;
}

export function RosterPersonRow(props: {
  name: string;
  manual: boolean;
  flagged: boolean;
  availability: AvailabilityAnswer;
  secondLine: string;
  call: string | null;
  callBadge: CallBadge | null;
  canEdit: boolean;
  removeLabel: string;
  onRemove(): void;
  children: ReactNode;
}) {
  const [open, setOpen] = useState(false);
  const formatTime = useTimeFormatter();
  return (
    <li className="rounded-md border border-border px-2 py-1.5" data-testid="roster-person">
      <div className="flex items-center gap-2">
        <button
          type="button"
          aria-label={`${open ? "Collapse" : "Expand"} ${props.name}`}
          aria-expanded={open}
          className="rounded p-0.5 hover:bg-muted"
          onClick={() => setOpen((current) => !current)}
        >
          <Icon name="chevron-right" size="sm" className={open ? "rotate-90 transition-transform" : "transition-transform"} />
        </button>
        <div className="min-w-0 flex-1">
          <div className="flex items-center gap-1.5">
            <span className="truncate text-sm font-medium">{props.name}</span>
            {props.manual && <Badge palette="neutral">Manual</Badge>}
            {props.flagged && <Badge palette={props.availability === "unavailable" ? "danger" : "warning"}>{props.availability}</Badge>}
          </div>
          {props.secondLine && <div className="truncate text-xs text-muted-foreground">{props.secondLine}</div>}
        </div>
        <span
          className="inline-flex items-center gap-1 rounded border border-border px-1.5 py-0.5 text-xs tabular-nums"
          data-testid="roster-call"
        >
          {props.call ? formatTime(props.call) : <span aria-label="Call time not set">—</span>}
          {props.call && props.callBadge && (
            <LabeledTooltip label={props.callBadge.tooltip}>
              <span className="rounded bg-muted px-1 text-[10px] text-muted-foreground">{props.callBadge.text}</span>
            </LabeledTooltip>
          )}
        </span>
        {props.canEdit && (
          <button
            type="button"
            aria-label={props.removeLabel}
            className="rounded px-1 text-muted-foreground hover:bg-muted"
            onClick={props.onRemove}
          >
            ×
          </button>
        )}
      </div>
      {open && <div className="mt-2 flex gap-2 pl-6">{props.children}</div>}
    </li>
  );
}
