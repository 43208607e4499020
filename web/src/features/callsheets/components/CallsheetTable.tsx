// The list as a table: title, status, day, call, location and scene count; a row opens its sheet.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { CALLSHEET_TABLE_SKELETON } from "@/components/primitives/skeletons";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import type { DayStats } from "../data/useCallsheetDayStats";
import { dayBadgeText, type CallsheetListRow } from "../model/callsheetList";
import { statusTone } from "./CallsheetFacts";

const COLUMNS = ["Title", "Status", "Day", "Call", "Location", "Scenes"];
const TEMPLATE = CALLSHEET_TABLE_SKELETON.template;
const DASH = "—";

function WithIcon({ icon, text }: { icon: string; text: string | null }) {
  if (!text) return <>{DASH}</>;
  return (
    <span className="flex min-w-0 items-center gap-1">
      <Icon name={icon} size="sm" />
      <span className="truncate">{text}</span>
    </span>
  );
}

export function CallsheetTable(props: {
  rows: readonly CallsheetListRow[];
  statsOf(row: CallsheetListRow): DayStats | undefined;
  onOpen(row: CallsheetListRow): void;
}) {
  const formatTime = useTimeFormatter();
  return (
    <div className="overflow-x-auto rounded-2xl border" data-testid="callsheet-table">
      <div role="table" aria-label="Callsheets" style={{ minWidth: CALLSHEET_TABLE_SKELETON.minWidth }}>
        <div
          role="row"
          className="text-overline grid h-8 items-center gap-3 border-b bg-card px-4 font-medium uppercase text-muted-foreground"
          style={{ gridTemplateColumns: TEMPLATE }}
        >
          {COLUMNS.map((label) => (
            <div key={label} role="columnheader" className="truncate">
              {label}
            </div>
          ))}
        </div>
        {props.rows.map((row) => {
          const { callsheet } = row;
          const scenes = props.statsOf(row)?.sceneCount ?? 0;
          return (
            <div
              key={callsheet.id}
              role="row"
              tabIndex={0}
              data-callsheet-id={callsheet.id}
              className="text-body grid h-11 cursor-pointer items-center gap-3 border-b border-border/30 px-4 last:border-b-0 hover:bg-muted/30"
              style={{ gridTemplateColumns: TEMPLATE }}
              onClick={() => props.onOpen(row)}
              onKeyDown={(event) => event.key === "Enter" && props.onOpen(row)}
            >
              <div role="cell" className="truncate font-medium" title={callsheet.title}>
                {callsheet.title}
              </div>
              <div role="cell">
                <Badge tone={statusTone(callsheet.status)}>{callsheet.status}</Badge>
              </div>
              <div role="cell" className="truncate text-muted-foreground">
                {dayBadgeText(row, false) ?? DASH}
              </div>
              <div role="cell" className="text-muted-foreground">
                <WithIcon icon="clock" text={row.crewCall ? formatTime(row.crewCall) : null} />
              </div>
              <div role="cell" className="min-w-0 text-muted-foreground">
                <WithIcon icon="map-pin" text={callsheet.location_name} />
              </div>
              <div role="cell" className="text-muted-foreground">
                {scenes > 0 ? scenes : DASH}
              </div>
            </div>
          );
        })}
      </div>
    </div>
  );
}
