// One call sheet in the list: its day and status, title (renamed in place), call, location and
// the linked day's counts; a click opens it.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { formatMinutes } from "@/features/schedule/model/scheduleColors";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import type { DayStats } from "../data/useCallsheetDayStats";
import { countText, dayBadgeText, type CallsheetListRow } from "../model/callsheetList";

export const statusTone = (status: string) => (status === "published" ? "accent" : status === "completed" ? "success" : "neutral");

export interface CardActions {
  rename(title: string): void;
  complete(): void;
  remove(): void;
}

function RenameField(props: { title: string; onSave(title: string): void; onClose(): void }) {
  const [text, setText] = useState(props.title);
  const save = () => {
    if (!text.trim()) return;
    props.onSave(text.trim());
    props.onClose();
  };
  return (
    <input
      autoFocus
      aria-label="Callsheet title"
      className="w-full rounded border border-border bg-background px-2 py-1 text-sm"
      value={text}
      onClick={(event) => event.stopPropagation()}
      onChange={(event) => setText(event.target.value)}
      onBlur={save}
      onKeyDown={(event) => {
        if (event.key === "Enter") save();
        if (event.key === "Escape") props.onClose();
      }}
    />
  );
}

export function CallsheetCard(props: {
  row: CallsheetListRow;
  stats: DayStats | undefined;
  canChange: boolean;
  actions: CardActions;
  onOpen(): void;
}) {
  const { row, stats, actions } = props;
  const formatTime = useTimeFormatter();
  const [renaming, setRenaming] = useState(false);
  const day = dayBadgeText(row);
  const { callsheet } = row;
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={callsheet.title}
      data-testid="callsheet-card"
      className="group flex cursor-pointer flex-col gap-2 rounded-lg border border-border bg-card p-4 text-left shadow-sm hover:border-primary/40"
      onClick={() => !renaming && props.onOpen()}
      onKeyDown={(event) => event.key === "Enter" && !renaming && props.onOpen()}
    >
      <div className="flex items-center gap-2">
        {day && <Badge>{day}</Badge>}
        <Badge tone={statusTone(callsheet.status)}>{callsheet.status}</Badge>
        <span className="flex-1" />
        {props.canChange && (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <button
                type="button"
                aria-label="Callsheet actions"
                onClick={(event) => event.stopPropagation()}
                className="inline-flex h-6 w-6 items-center justify-center rounded opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100 data-[state=open]:opacity-100"
              >
                <Icon name="ellipsis" size="sm" />
              </button>
            </DropdownMenuTrigger>
            <DropdownMenuContent align="end" onClick={(event) => event.stopPropagation()}>
              <DropdownMenuItem onSelect={() => setRenaming(true)}>Rename</DropdownMenuItem>
              <DropdownMenuItem onSelect={actions.complete}>Mark completed</DropdownMenuItem>
              <DropdownMenuSeparator />
              <DropdownMenuItem onSelect={actions.remove} className="text-destructive">
                Delete
              </DropdownMenuItem>
            </DropdownMenuContent>
          </DropdownMenu>
        )}
      </div>
      {renaming ? (
        <RenameField title={callsheet.title} onSave={actions.rename} onClose={() => setRenaming(false)} />
      ) : (
        <h2 className="truncate text-base font-semibold">{callsheet.title}</h2>
      )}
      <div className="flex flex-col gap-1 text-sm text-muted-foreground">
        {row.crewCall && (
          <span className="flex items-center gap-1">
            <Icon name="clock" size="sm" /> {`Call: ${formatTime(row.crewCall)}`}
          </span>
        )}
        {callsheet.location_name && (
          <span className="flex items-center gap-1">
            <Icon name="map-pin" size="sm" /> {callsheet.location_name}
          </span>
        )}
      </div>
      <div className="flex gap-3 text-xs text-muted-foreground">
        {(stats?.sceneCount ?? 0) > 0 && <span>{countText(stats?.sceneCount ?? 0, "scene")}</span>}
        <span>{countText(stats?.shotCount ?? 0, "shot")}</span>
        {(stats?.minutes ?? 0) > 0 && <span>{formatMinutes(stats?.minutes ?? 0)}</span>}
      </div>
    </div>
  );
}
