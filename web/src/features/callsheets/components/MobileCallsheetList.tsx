// The list on a phone: one tappable card per call sheet with a round actions button, then the
// dashed button that starts a new one.
import { useState } from "react";

import { GlassIconButton } from "@/components/frame/GlassIconButton";
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { MobileCard } from "@/components/primitives/mobile/MobileCard";
import type { DayStats } from "../data/useCallsheetDayStats";
import { dayBadgeText, type CallsheetListRow } from "../model/callsheetList";
import { CallsheetActionsMenu, type CallsheetActions } from "./CallsheetActionsMenu";
import { CallsheetCallAndPlace, CallsheetCounts, statusTone } from "./CallsheetFacts";
import { CallsheetRenameField } from "./CallsheetRenameField";

function MobileCallsheetCard(props: {
  row: CallsheetListRow;
  stats: DayStats | undefined;
  canChange: boolean;
  actions: CallsheetActions;
  onOpen(): void;
}) {
  const { row } = props;
  const [renaming, setRenaming] = useState(false);
  const day = dayBadgeText(row);
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={row.callsheet.title}
      data-callsheet-id={row.callsheet.id}
      onClick={() => !renaming && props.onOpen()}
      onKeyDown={(event) => event.key === "Enter" && !renaming && props.onOpen()}
    >
      <MobileCard
        trailing={
          props.canChange ? (
            <CallsheetActionsMenu
              actions={props.actions}
              onRename={() => setRenaming(true)}
              trigger={
                <GlassIconButton label="Callsheet actions" onClick={(event) => event.stopPropagation()}>
                  <Icon name="ellipsis" size="md" />
                </GlassIconButton>
              }
            />
          ) : undefined
        }
      >
        <div className="flex items-center gap-2">
          {day && <Badge>{day}</Badge>}
          <Badge tone={statusTone(row.callsheet.status)}>{row.callsheet.status}</Badge>
        </div>
        {renaming ? (
          <CallsheetRenameField
            title={row.callsheet.title}
            className="text-base"
            onSave={props.actions.rename}
            onClose={() => setRenaming(false)}
          />
        ) : (
          <h2 className="truncate pr-12 font-semibold" style={{ fontSize: 16 }}>
            {row.callsheet.title}
          </h2>
        )}
        <CallsheetCallAndPlace row={row} />
        <CallsheetCounts stats={props.stats} />
      </MobileCard>
    </div>
  );
}

export function MobileCallsheetList(props: {
  rows: readonly CallsheetListRow[];
  statsOf(row: CallsheetListRow): DayStats | undefined;
  canChange: boolean;
  actionsOf(row: CallsheetListRow): CallsheetActions;
  onOpen(row: CallsheetListRow): void;
  onCreate(): void;
}) {
  return (
    <>
      {props.rows.map((row) => (
        <MobileCallsheetCard
          key={row.callsheet.id}
          row={row}
          stats={props.statsOf(row)}
          canChange={props.canChange}
          actions={props.actionsOf(row)}
          onOpen={() => props.onOpen(row)}
        />
      ))}
      {props.canChange && (
        <button
          type="button"
          className="flex w-full items-center justify-center gap-2 rounded-2xl border border-dashed border-border py-4 text-sm font-medium text-muted-foreground"
          onClick={props.onCreate}
        >
          <Icon name="plus" size="sm" />
          Create new call sheet
        </button>
      )}
    </>
  );
}
