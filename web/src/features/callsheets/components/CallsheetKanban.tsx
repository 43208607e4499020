// The list as a board of three status columns with compact cards.
import { Badge } from "@/components/primitives/Badge/Badge";
import { dayBadgeText, kanbanColumnsOf, type CallsheetListRow } from "../model/callsheetList";
import { CallsheetCallAndPlace } from "./CallsheetFacts";

function CompactCard({ row, onOpen }: { row: CallsheetListRow; onOpen(): void }) {
  const day = dayBadgeText(row);
  return (
    <button
      type="button"
      aria-label={row.callsheet.title}
      data-callsheet-id={row.callsheet.id}
      className="flex w-full flex-col gap-2 rounded-lg border border-border bg-card p-3 text-left shadow-sm hover:border-primary/40"
      onClick={onOpen}
    >
      <span className="truncate text-sm font-semibold">{row.callsheet.title}</span>
      {day && (
        <span>
          <Badge>{day}</Badge>
        </span>
      )}
      <CallsheetCallAndPlace row={row} />
    </button>
  );
}

export function CallsheetKanban(props: { rows: readonly CallsheetListRow[]; onOpen(row: CallsheetListRow): void }) {
  return (
    <div className="flex gap-4 overflow-x-auto pb-4" data-testid="callsheet-kanban">
      {kanbanColumnsOf(props.rows).map((column) => (
        <section
          key={column.status}
          aria-label={column.label}
          className="flex shrink-0 flex-col rounded-2xl border border-border/40 bg-muted/40"
          style={{ width: 288 }}
        >
          <header className="flex items-center justify-between border-b border-border/40 px-4 py-3">
            <h2 className="text-sm font-semibold">{column.label}</h2>
            <span className="text-xs text-muted-foreground" data-testid="kanban-count">
              {column.rows.length}
            </span>
          </header>
          <div className="flex flex-col gap-2 p-2">
            {column.rows.length === 0 ? (
              <p className="py-6 text-center text-sm text-muted-foreground">No callsheets</p>
            ) : (
              column.rows.map((row) => <CompactCard key={row.callsheet.id} row={row} onOpen={() => props.onOpen(row)} />)
            )}
          </div>
        </section>
      ))}
    </div>
  );
}
