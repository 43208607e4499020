// People as compact rows: type, name, character or role, status, days and availability.
import { cn } from "@/lib/util/cn";
import { rowCharacterRole, rowKey, rowName, type PersonRow } from "../model/peopleRows";
import { AvailabilityChips } from "./AvailabilityChips";
import { KindPill, StatusPill, type PersonCellContext } from "./PersonCell";
import { PersonRowActions, type PersonActions } from "./PersonRowActions";

const GRID = "56px minmax(0, 2fr) minmax(0, 2fr) 96px 64px minmax(180px, 220px) 40px";

export function PeopleList(props: {
  rows: readonly PersonRow[];
  context: PersonCellContext;
  actions: PersonActions | null;
  onOpen?: (row: PersonRow) => void;
}) {
  return (
    <div className="flex flex-col text-sm" data-testid="people-list">
      <div
        className="grid h-9 items-center gap-2 border-b border-[var(--border)] px-2 text-xs text-[var(--text-sec)]"
        style={{ gridTemplateColumns: GRID }}
      >
        <span>Type</span>
        <span>Name</span>
        <span>Character / Role</span>
        <span>Status</span>
        <span>Days</span>
        <span>Availability</span>
        <span />
      </div>
      {props.rows.map((row) => (
        <div
          key={rowKey(row)}
          role={props.onOpen ? "button" : undefined}
          tabIndex={props.onOpen ? 0 : undefined}
          onClick={() => props.onOpen?.(row)}
          className={cn(
            "grid min-h-10 items-center gap-2 border-b border-[var(--border-sub)] px-2 hover:bg-[var(--bg-hover)]",
            row.is_archived && "opacity-50",
          )}
          style={{ gridTemplateColumns: GRID }}
          data-person-id={row.id}
          data-person-kind={row._kind}
          {...{ [`data-${row._kind}-id`]: row.id }}
        >
          <KindPill kind={row._kind} />
          <span className="truncate">{rowName(row) || "-"}</span>
          <span className="truncate text-[var(--text-sec)]">{rowCharacterRole(row) || "-"}</span>
          {row._kind === "crew" ? <StatusPill status={row.status} /> : <span className="text-[var(--text-ter)]">-</span>}
          <span>{row.shoot_day_count}</span>
          <AvailabilityChips
            days={props.context.days}
            statusOf={(day) => props.context.statusOf(row, day)}
            onCycle={props.context.onCycle ? (day) => props.context.onCycle?.(row, day) : undefined}
          />
          {props.actions ? <PersonRowActions row={row} actions={props.actions} disabled={!props.onOpen} /> : <span />}
        </div>
      ))}
    </div>
  );
}
