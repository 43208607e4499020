// The crew still awaiting confirmation, each confirmed or declined from its row.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useNow } from "@/lib/time/useNow";
import { usePendingCrew, useUpdateCrewStatus, type CrewDecision, type PendingCrewRow } from "../../data/useCrewWidgets";
import { crewRoleText, pendingAge } from "../../model/crewGear";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

const BUTTONS: readonly { status: CrewDecision; title: string; icon: string; className: string }[] = [
  { status: "confirmed", title: "Confirm", icon: "check", className: "bg-emerald-500/15 text-emerald-600 hover:bg-emerald-500/25" },
  { status: "declined", title: "Decline", icon: "x", className: "bg-destructive/15 text-destructive hover:bg-destructive/25" },
];

function PendingList({ projectId, rows }: { projectId: string; rows: readonly PendingCrewRow[] }) {
  const update = useUpdateCrewStatus(projectId);
  const now = useNow();
  const running = update.isPending ? update.variables : undefined;
  return (
    <WidgetScrollArea>
      <ul className="flex flex-col gap-1.5">
        {rows.map((row) => (
          <li key={row.id} className="flex items-center gap-2 text-xs" data-crew-id={row.id}>
            <span className="size-2 shrink-0 rounded-full bg-amber-500" aria-hidden />
            <div className="min-w-0 flex-1">
              <div className="truncate font-medium">{row.name || "Crew member"}</div>
              <div className="truncate text-muted-foreground">{`${crewRoleText(row.role)} · ${pendingAge(row.created_at, now)}`}</div>
            </div>
            {BUTTONS.map((button) => (
              <button
                key={button.status}
                type="button"
                title={button.title}
                aria-label={`${button.title} ${row.name || "crew member"}`}
                disabled={update.isPending}
                onClick={() => update.mutate({ id: row.id, status: button.status })}
                className={cn("flex size-7 shrink-0 items-center justify-center rounded-md disabled:opacity-50", button.className)}
              >
                <Icon
                  name={running?.id === row.id && running.status === button.status ? "loader-circle" : button.icon}
                  size="sm"
                  className={running?.id === row.id && running.status === button.status ? "animate-spin" : undefined}
                />
              </button>
            ))}
          </li>
        ))}
      </ul>
    </WidgetScrollArea>
  );
}

export function PendingCrewWidget({ projectId }: { projectId: string }) {
  const query = usePendingCrew(projectId);
  return (
    <WidgetShell widgetType="pending-crew">
      <WidgetQueryBody query={query} emptyText="No pending crew actions">
        {(rows) => <PendingList projectId={projectId} rows={rows} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
