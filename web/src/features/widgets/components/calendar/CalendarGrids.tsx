// The month and week grids of the production calendar.
import { format, isSameMonth } from "date-fns";

import { cn } from "@/lib/util/cn";
import { dayKey, isDeadline, monthGrid, weekOf, type CalendarData } from "../../model/calendar";
import type { ProjectTask } from "../../model/schedule";
import { taskTone } from "./CalendarTaskList";

export interface GridProps {
  data: CalendarData;
  tasks: ReadonlyMap<string, ProjectTask[]>;
  today: string;
  selected: string | null;
  onSelect: (date: string) => void;
  onOpen: (date: string) => void;
}

const WEEKDAYS = ["M", "T", "W", "T", "F", "S", "S"];

function cellTint(date: string, { today, selected, data }: Pick<GridProps, "today" | "selected" | "data">) {
  if (date === today) return "ring-1 ring-primary";
  if (date === selected) return "bg-primary/15";
  if (data.shootDayMap[date]) return "bg-destructive/15";
  return "";
}

export function MonthGrid({ month, ...props }: GridProps & { month: Date }) {
  return (
    <div className="text-[10px]">
      <div className="grid grid-cols-7 text-center text-muted-foreground">
        {WEEKDAYS.map((letter, i) => (
          <span key={i}>{letter}</span>
        ))}
      </div>
      <div className="grid grid-cols-7 gap-0.5" role="grid" aria-label={format(month, "MMMM yyyy")}>
        {monthGrid(month).map((date) => {
          const key = dayKey(date);
          const dayTasks = props.tasks.get(key) ?? [];
          return (
            <button
              key={key}
              type="button"
              data-date={key}
              data-shoot-day={props.data.shootDayMap[key] ? "true" : undefined}
              onClick={() => props.onSelect(key)}
              onDoubleClick={() => props.onOpen(key)}
              className={cn(
                "relative flex min-h-[52px] flex-col items-start rounded p-0.5 text-left",
                cellTint(key, props),
                !isSameMonth(date, month) && "opacity-25",
              )}
            >
              <span>{format(date, "d")}</span>
              <span className="mt-0.5 flex w-full flex-col gap-0.5">
                {dayTasks.slice(0, 3).map((task) => (
                  <span key={task.id} title={task.title} className={cn("block h-1.5 w-full rounded-full", taskTone(task))} />
                ))}
              </span>
              {dayTasks.length > 3 ? <span className="text-muted-foreground">{`+${dayTasks.length - 3}`}</span> : null}
              {props.data.gearPickups[key] ? (
                <span aria-label="Gear pickup" className="absolute right-0.5 top-0.5 size-1.5 rounded-full bg-amber-500" />
              ) : null}
            </button>
          );
        })}
      </div>
    </div>
  );
}

export function WeekGrid({ cursor, ...props }: GridProps & { cursor: Date }) {
  return (
    <div className="grid grid-cols-7 gap-1 text-[10px]">
      {weekOf(cursor).map((date) => {
        const key = dayKey(date);
        return (
          <div key={key} className={cn("flex min-h-[80px] flex-col gap-0.5 rounded p-0.5", cellTint(key, props))}>
            <button
              type="button"
              data-date={key}
              onClick={() => props.onSelect(key)}
              onDoubleClick={() => props.onOpen(key)}
              className="text-center"
            >
              <div className="text-muted-foreground">{format(date, "EEE")}</div>
              <div className="font-medium">{format(date, "d")}</div>
            </button>
            {(props.tasks.get(key) ?? []).map((task) => (
              <span key={task.id} className={cn("truncate rounded px-1 text-white", isDeadline(task) ? "bg-destructive" : "bg-amber-500")}>
                {task.title}
              </span>
            ))}
          </div>
        );
      })}
    </div>
  );
}
