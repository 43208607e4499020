// One date of the production calendar: its shoot day, call sheet and pickups, the buttons that
// add a to-do or deadline due that date, and its tasks. Shown as the day view and in the day dialog.
import { Button } from "@/components/primitives/Button";
import { plural } from "@/lib/util/plural";
import type { CalendarData } from "../../model/calendar";
import type { ProjectTask } from "../../model/schedule";
import { CalendarTaskList, type TaskMutations } from "./CalendarTaskList";
import { CallsheetLink } from "./CallsheetLink";

export interface DayDetailsProps {
  projectId: string;
  date: string;
  data: CalendarData;
  tasks: readonly ProjectTask[];
  mutations: TaskMutations;
  onEdit: (task: ProjectTask) => void;
  onDelete: (task: ProjectTask) => void;
  look: "view" | "dialog";
}

export function CalendarDayDetails({ projectId, date, data, tasks, mutations, onEdit, onDelete, look }: DayDetailsProps) {
  const day = data.shootDayMap[date];
  const pickups = data.gearPickups[date] ?? 0;
  const hasSheet = day ? Boolean(data.callsheetByDay[day.id]) : false;
  const add = (kind: "todo" | "deadline") =>
    mutations.addTask.mutate({ title: kind === "todo" ? "New task" : "New deadline", dueDate: date, kind });
  const tile = "rounded-lg border border-border p-2";
  return (
    <div className="flex flex-col gap-2 text-xs">
      {!day ? (
        <p className="text-muted-foreground">No shoot day on this date.</p>
      ) : look === "view" ? (
        <div className={tile}>
          <div className="font-medium">{day.label || "Shoot Day"}</div>
          <div className="text-muted-foreground">
            {`${day.crewCount} crew · ${plural(day.shotCount, "shot")}${pickups ? ` · ${plural(pickups, "pickup")}` : ""}`}
          </div>
        </div>
      ) : (
        <div className="grid grid-cols-2 gap-2">
          <div className={tile}>
            <div className="text-[10px] uppercase text-muted-foreground">Crew</div>
            <div>{`${day.crewCount} assigned`}</div>
          </div>
          <div className={tile}>
            <div className="text-[10px] uppercase text-muted-foreground">Gear</div>
            <div>{pickups ? plural(pickups, "pickup") : "None"}</div>
          </div>
        </div>
      )}
      {hasSheet ? <CallsheetLink projectId={projectId}>Open Callsheet</CallsheetLink> : null}
      <div className="flex gap-1.5">
        <Button size="sm" variant="secondary" disabled={mutations.addTask.isPending} onClick={() => add("todo")}>
          {look === "view" ? "+ Todo" : "Add todo"}
        </Button>
        <Button size="sm" variant="secondary" disabled={mutations.addTask.isPending} onClick={() => add("deadline")}>
          {look === "view" ? "+ Deadline" : "Add deadline"}
        </Button>
      </div>
      <CalendarTaskList tasks={tasks} mutations={mutations} onEdit={onEdit} onDelete={onDelete} />
    </div>
  );
}
