// The production calendar: shoot days, pickups, to-dos and deadlines by month, week or day.
import { format, startOfMonth } from "date-fns";
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Modal } from "@/components/primitives/Modal";
import { useNow } from "@/lib/time/useNow";
import { cn } from "@/lib/util/cn";
import { plural } from "@/lib/util/plural";
import { useWidgetSize } from "../../context/widgetContexts";
import { useProductionCalendar } from "../../data/useProductionCalendar";
import { useProjectTaskMutations } from "../../data/useProjectTasks";
import { calendarTitle, dayKey, stepCursor, tasksByDate, type CalendarData, type CalendarView } from "../../model/calendar";
import { calendarDay, type ProjectTask } from "../../model/schedule";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetShell } from "../WidgetShell";
import { MonthGrid, WeekGrid } from "./CalendarGrids";
import { CalendarDayDetails } from "./CalendarDayDetails";
import { CallsheetLink } from "./CallsheetLink";
import { DeleteTaskDialog, EditTaskDialog } from "./TaskDialogs";

const VIEWS: readonly [CalendarView, string][] = [
  ["month", "Month"],
  ["week", "Week"],
  ["day", "Day"],
];

const LEGEND = [
  ["Shoot", "bg-destructive/40"],
  ["Today", "ring-1 ring-primary"],
  ["Todo", "bg-amber-500"],
  ["Deadline", "bg-destructive"],
] as const;

function SidePanel({
  projectId,
  date,
  data,
  tasks,
}: {
  projectId: string;
  date: string;
  data: CalendarData;
  tasks: readonly ProjectTask[];
}) {
  const day = data.shootDayMap[date];
  const pickups = data.gearPickups[date] ?? 0;
  return (
    <aside className="flex w-[160px] shrink-0 flex-col gap-1.5 text-xs" aria-label="Selected date">
      <div className="font-medium">{format(calendarDay(date), "EEE, MMM d")}</div>
      {day ? (
        <>
          <div>{day.label || "Shoot Day"}</div>
          <div className="text-muted-foreground">{`${day.crewCount} crew`}</div>
          <div className="text-muted-foreground">{plural(day.shotCount, "shot")}</div>
          {pickups ? <div className="text-muted-foreground">{plural(pickups, "pickup")}</div> : null}
          {data.callsheetByDay[day.id] ? (
            <CallsheetLink projectId={projectId} newTab>
              Callsheet
            </CallsheetLink>
          ) : null}
        </>
      ) : (
        <div className="text-muted-foreground">No shoot day</div>
      )}
      <div className="mt-1 font-medium">Tasks</div>
      <ul className="flex flex-col gap-0.5">
        {tasks.map((task) => (
          <li key={task.id} className="truncate">
            {task.title}
          </li>
        ))}
      </ul>
    </aside>
  );
}

function Calendar({ projectId, data }: { projectId: string; data: CalendarData }) {
  const size = useWidgetSize();
  const now = useNow();
  const today = dayKey(now);
  const mutations = useProjectTaskMutations(projectId);
  const [view, setView] = useState<CalendarView>("month");
  const [month, setMonth] = useState<Date | null>(null);
  const [cursor, setCursor] = useState(() => startOfMonth(now));
  const [selected, setSelected] = useState<string | null>(null);
  const [dialogDate, setDialogDate] = useState<string | null>(null);
  const [editing, setEditing] = useState<ProjectTask | null>(null);
  const [deleting, setDeleting] = useState<ProjectTask | null>(null);
  const tasks = useMemo(() => tasksByDate(data.tasks), [data.tasks]);
  const shownMonth = month ?? calendarDay(data.defaultMonth);

  const choose = (next: CalendarView) => {
    setView(next);
    if (next === "month") setCursor(startOfMonth(shownMonth));
    if (next === "week") setCursor(now);
    if (next === "day") setCursor(now);
  };
  const step = (direction: 1 | -1) => {
    const base = view === "month" ? shownMonth : cursor;
    const next = stepCursor(view, base, direction);
    if (view === "month") setMonth(next);
    setCursor(next);
  };
  const grid = { data, tasks, today, selected, onSelect: setSelected, onOpen: setDialogDate };
  const detailProps = { projectId, data, mutations, onEdit: setEditing, onDelete: setDeleting };

  const body = (
    <div className="flex min-w-0 flex-1 flex-col gap-2">
      <div className="flex items-center gap-1 text-xs">
        {VIEWS.map(([id, label]) => (
          <button
            key={id}
            type="button"
            aria-pressed={view === id}
            onClick={() => choose(id)}
            className={cn("rounded px-2 py-0.5", view === id ? "bg-primary text-primary-foreground" : "hover:bg-muted")}
          >
            {label}
          </button>
        ))}
        <button type="button" aria-label="Previous" onClick={() => step(-1)} className="ml-auto rounded p-1 hover:bg-muted">
          <Icon name="chevron-left" size="xs" />
        </button>
        <span className="min-w-0 truncate font-medium" data-testid="calendar-title">
          {calendarTitle(view, view === "month" ? shownMonth : cursor)}
        </span>
        <button type="button" aria-label="Next" onClick={() => step(1)} className="rounded p-1 hover:bg-muted">
          <Icon name="chevron-right" size="xs" />
        </button>
      </div>
      {view === "month" ? <MonthGrid month={shownMonth} {...grid} /> : null}
      {view === "week" ? <WeekGrid cursor={cursor} {...grid} /> : null}
      {view === "day" ? (
        <CalendarDayDetails date={dayKey(cursor)} tasks={tasks.get(dayKey(cursor)) ?? []} look="view" {...detailProps} />
      ) : null}
      <div className="flex gap-3 text-[10px] text-muted-foreground">
        {LEGEND.map(([label, swatch]) => (
          <span key={label} className="flex items-center gap-1">
            <span className={cn("inline-block size-2 rounded-sm", swatch)} />
            {label}
          </span>
        ))}
      </div>
    </div>
  );

  return (
    <div className="min-h-0 flex-1 overflow-y-auto">
      <div className={cn("flex gap-3", size === "large" ? "flex-row" : "flex-col")}>
        {body}
        {size === "large" && selected && !dialogDate ? (
          <SidePanel projectId={projectId} date={selected} data={data} tasks={tasks.get(selected) ?? []} />
        ) : null}
      </div>
      <Modal open={dialogDate !== null} onOpenChange={(open) => !open && setDialogDate(null)}>
        {dialogDate ? (
          <Modal.Content size="sm" title={format(calendarDay(dialogDate), "EEEE, MMM d, yyyy")}>
            <CalendarDayDetails date={dialogDate} tasks={tasks.get(dialogDate) ?? []} look="dialog" {...detailProps} />
          </Modal.Content>
        ) : null}
      </Modal>
      <EditTaskDialog task={editing} mutations={mutations} onClose={() => setEditing(null)} />
      <DeleteTaskDialog task={deleting} mutations={mutations} onClose={() => setDeleting(null)} />
    </div>
  );
}

export function ProductionCalendarWidget({ projectId }: { projectId: string }) {
  const query = useProductionCalendar(projectId);
  return (
    <WidgetShell widgetType="production-calendar">
      <WidgetQueryBody query={query} emptyText="Set production dates to use the calendar" isEmpty={() => false}>
        {(data) => <Calendar projectId={projectId} data={data} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
