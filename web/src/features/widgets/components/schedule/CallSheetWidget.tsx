// A live view of one shoot day's call sheet: crew and gear confirmations, the day's shots and
// notes. The chosen day is remembered per project.
import { format } from "date-fns";
import { useEffect, useMemo, useState } from "react";

import { useCallsheets } from "@/features/callsheets/data/useCallsheets";
import { cn } from "@/lib/util/cn";
import { plural } from "@/lib/util/plural";
import { useWidgetLink } from "../../context/widgetContexts";
import { useCrewStatus } from "../../data/useCrewWidgets";
import { useEquipmentStatus } from "../../data/useEquipmentWidgets";
import { useWidgetShootDays, type WidgetShootDay } from "../../data/useScheduleWidgets";
import {
  calendarDay,
  chooseDay,
  latestCallsheetId,
  latestCallsheetTitle,
  sceneCountOf,
  scheduleEntryLabel,
  shootDayHeading,
  type CallsheetTitleRow,
} from "../../model/schedule";
import { WidgetError, WidgetLoading, WidgetEmptyState } from "../WidgetStates";
import { WidgetShell } from "../WidgetShell";

const storageKey = (projectId: string) => `widget:call-sheet:selected-day:${projectId}`;

function readStored(projectId: string): string | null {
  try {
    return window.localStorage.getItem(storageKey(projectId));
  } catch {
    return null;
  }
}

function store(projectId: string, dayId: string): void {
  try {
    window.localStorage.setItem(storageKey(projectId), dayId);
  } catch {
    // Without storage the choice lasts while the widget is mounted.
  }
}

function Tally({ label, figure }: { label: string; figure: { total: number; confirmed: number } | null | undefined }) {
  const total = figure?.total ?? 0;
  const confirmed = figure?.confirmed ?? 0;
  return (
    <span
      className={cn("tabular-nums", total > 0 && confirmed >= total ? "text-emerald-600" : "text-muted-foreground")}
    >{`${label} ${confirmed}/${total}`}</span>
  );
}

function DayView({ projectId, day }: { projectId: string; day: WidgetShootDay }) {
  const crew = useCrewStatus(projectId);
  const gear = useEquipmentStatus(projectId);
  const entries = day.widget_schedule;
  const scenes = sceneCountOf(entries);
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2 overflow-y-auto text-xs">
      <div className="flex items-center gap-3">
        <span className="text-muted-foreground">{`${plural(entries.length, "shot")}${scenes > 0 ? ` · ${plural(scenes, "scene")}` : ""}`}</span>
        <span className="ml-auto flex gap-3">
          <Tally label="Crew" figure={crew.data} />
          <Tally label="Gear" figure={gear.data} />
        </span>
      </div>
      <section>
        <h4 className="mb-1 font-medium">Schedule</h4>
        {entries.length === 0 ? (
          <p className="text-muted-foreground">
            No shots scheduled for this day yet. Add scenes to this day on the stripboard of the Schedule page.
          </p>
        ) : (
          <ol className="flex flex-col gap-0.5">
            {entries.map((entry, index) => (
              <li key={`${entry.position}-${index}`} className="flex gap-2">
                <span className="tabular-nums text-muted-foreground">{String(index + 1).padStart(2, "0")}</span>
                <span className="truncate">{scheduleEntryLabel(entry, index)}</span>
              </li>
            ))}
          </ol>
        )}
      </section>
      {day.notes?.trim() ? (
        <section>
          <h4 className="mb-1 font-medium">Notes</h4>
          <p className="whitespace-pre-wrap text-muted-foreground">{day.notes}</p>
        </section>
      ) : null}
    </div>
  );
}

function DayChoice({
  days,
  sheets,
  selected,
  onSelect,
}: {
  days: readonly WidgetShootDay[];
  sheets: readonly CallsheetTitleRow[];
  selected: string | null;
  onSelect: (id: string) => void;
}) {
  return (
    <select
      aria-label="Shoot day"
      disabled={days.length === 0}
      value={selected ?? ""}
      onChange={(event) => onSelect(event.target.value)}
      className="mb-2 w-full rounded-md border border-border bg-transparent px-2 py-1 text-xs"
    >
      {days.length === 0 ? <option value="">—</option> : null}
      {days.map((day, index) => (
        <option key={day.id} value={day.id}>
          {`${shootDayHeading(index + 1, latestCallsheetTitle(day.id, sheets), day.label)} — ${format(calendarDay(day.date), "MMM d, yyyy")}`}
        </option>
      ))}
    </select>
  );
}

export function CallSheetWidget({ projectId }: { projectId: string }) {
  const query = useWidgetShootDays(projectId);
  const { callsheets: sheets } = useCallsheets(projectId);
  const { setOverridePath } = useWidgetLink();
  const stored = useMemo(() => readStored(projectId), [projectId]);
  const [choice, setChoice] = useState<string | null>(null);
  const days = useMemo(() => query.data ?? [], [query.data]);
  const selected = chooseDay(
    days.map((d) => d.id),
    choice,
    stored,
  );
  const day = days.find((d) => d.id === selected) ?? null;
  const sheetId = day ? latestCallsheetId(day.id, sheets) : null;

  useEffect(() => {
    setOverridePath(sheetId ? `/project/${projectId}/callsheets/${sheetId}` : null);
  }, [projectId, sheetId, setOverridePath]);
  useEffect(() => () => setOverridePath(null), [setOverridePath]);

  const select = (id: string) => {
    setChoice(id);
    store(projectId, id);
  };

  let body;
  if (query.isLoading) body = <WidgetLoading />;
  else if (query.isError) body = <WidgetError onRetry={() => void query.refetch()} />;
  else if (days.length === 0) body = <WidgetEmptyState message="Create a schedule and assign scenes to shoot days" />;
  else if (!day) body = <WidgetEmptyState message="Select a shoot day to view the call sheet" />;
  else body = <DayView projectId={projectId} day={day} />;

  return (
    <WidgetShell widgetType="call-sheet">
      <DayChoice days={days} sheets={sheets} selected={selected} onSelect={select} />
      {body}
    </WidgetShell>
  );
}
