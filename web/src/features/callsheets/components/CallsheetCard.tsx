// One call sheet in the list: its day and status, title (renamed in place), call, location and
// the linked day's counts; a click opens it.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import type { DayStats } from "../data/useCallsheetDayStats";
import { dayBadgeText, type CallsheetListRow } from "../model/callsheetList";
import { CallsheetActionsMenu, type CallsheetActions } from "./CallsheetActionsMenu";
import { CallsheetCallAndPlace, CallsheetCounts, statusTone } from "./CallsheetFacts";
import { CallsheetRenameField } from "./CallsheetRenameField";

export function CallsheetCard(props: {
  row: CallsheetListRow;
  stats: DayStats | undefined;
  canChange: boolean;
  actions: CallsheetActions;
  onOpen(): void;
}) {
  const { row, actions } = props;
  const [renaming, setRenaming] = useState(false);
  const day = dayBadgeText(row);
  const { callsheet } = row;
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={callsheet.title}
      data-testid="callsheet-card"
      data-callsheet-id={callsheet.id}
      className="group flex cursor-pointer flex-col gap-2 rounded-lg border border-border bg-card p-4 text-left shadow-sm hover:border-primary/40"
      onClick={() => !renaming && props.onOpen()}
      onKeyDown={(event) => event.key === "Enter" && !renaming && props.onOpen()}
    >
      <div className="flex items-center gap-2">
        {day && <Badge>{day}</Badge>}
        <Badge tone={statusTone(callsheet.status)}>{callsheet.status}</Badge>
        <span className="flex-1" />
        {props.canChange && (
          <CallsheetActionsMenu
            actions={actions}
            onRename={() => setRenaming(true)}
            trigger={
              <button
                type="button"
                aria-label="Callsheet actions"
                onClick={(event) => event.stopPropagation()}
                className="inline-flex h-6 w-6 items-center justify-center rounded opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100 data-[state=open]:opacity-100"
              >
                <Icon name="ellipsis" size="sm" />
              </button>
            }
          />
        )}
      </div>
      {renaming ? (
        <CallsheetRenameField title={callsheet.title} onSave={actions.rename} onClose={() => setRenaming(false)} />
      ) : (
        <h2 className="truncate text-base font-semibold">{callsheet.title}</h2>
      )}
      <CallsheetCallAndPlace row={row} />
      <CallsheetCounts stats={props.stats} />
    </div>
  );
}
