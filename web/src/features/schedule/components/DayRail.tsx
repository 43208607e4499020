// The stripboard's left rail: every shoot day with its date, label, readiness, work and call.
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { cn } from "@/lib/util/cn";

import { useResolvedDayWeather } from "../data/useDayWeather";
import type { Coords } from "../model/dayWeather";
import { formatMinutes } from "../model/scheduleColors";
import { formatDayDate, localDay, railLabel, READINESS_TEXT, type DayReadiness } from "../model/stripboardDays";
import type { ShootDay } from "../model/shootDays";
import { DayEditPopover } from "./DayEditPopover";
import { DayWeatherLine } from "./DayWeatherLine";

export interface RailDay extends ShootDay {
  readiness: DayReadiness;
  shotCount: number;
  shootMinutes: number;
  weatherCoords: Coords | null;
}

const READINESS_DOT: Record<DayReadiness, string> = {
  ready: "bg-emerald-500",
  partial: "bg-amber-500",
  empty: "bg-muted-foreground/50",
};

function isToday(date: string): boolean {
  const day = localDay(date);
  return !!day && day.toDateString() === new Date().toDateString();
}

function workText(day: RailDay): string {
  const parts = [
    day.shotCount > 0 ? `${day.shotCount} ${day.shotCount === 1 ? "shot" : "shots"}` : null,
    day.shootMinutes > 0 ? formatMinutes(day.shootMinutes) : null,
  ].filter(Boolean);
  return parts.length > 0 ? parts.join(" · ") : "—";
}

function RailRow(props: {
  projectId: string;
  day: RailDay;
  selected: boolean;
  canEdit: boolean;
  onSelect(): void;
  onSave(changes: Record<string, string | null>): void;
  onDelete(): void;
}) {
  const { day, selected } = props;
  const formatTime = useTimeFormatter();
  const dateText = formatDayDate(day.date);
  const label = railLabel(day.label, day.dayNumber);
  const call = day.general_call_time ? formatTime(day.general_call_time.slice(0, 5)) : null;
  const { weather } = useResolvedDayWeather({ projectId: props.projectId, shootDayId: day.id, coords: day.weatherCoords, date: day.date });
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={`Select Day ${day.dayNumber}, ${dateText}`}
      aria-current={selected ? "true" : undefined}
      data-testid="schedule-rail-day"
      onClick={props.onSelect}
      onKeyDown={(event) => {
        if (event.target !== event.currentTarget || (event.key !== "Enter" && event.key !== " ")) return;
        event.preventDefault();
        props.onSelect();
      }}
      className={cn(
        "relative flex cursor-pointer items-start gap-2 rounded-md px-2 py-2 outline-none focus-visible:ring-2 focus-visible:ring-primary",
        selected ? "bg-primary/10 ring-1 ring-primary" : "hover:bg-muted",
      )}
    >
      {selected && <span aria-hidden className="absolute bottom-1 left-0 top-1 w-[2px] rounded bg-primary" />}
      <div className="flex h-9 w-9 shrink-0 flex-col items-center justify-center rounded border border-border text-[10px] leading-tight">
        <span className="text-muted-foreground">Day</span>
        <span className="text-sm font-semibold">{day.dayNumber}</span>
      </div>
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-1.5 text-sm font-medium">
          <span className="truncate">{dateText}</span>
          {isToday(day.date) && <span className="rounded bg-primary px-1 text-[10px] text-primary-foreground">Today</span>}
        </div>
        {label && <div className="truncate text-xs text-muted-foreground">{label}</div>}
        <div className="mt-0.5 flex items-center gap-1.5 text-xs text-muted-foreground">
          <LabeledTooltip label={READINESS_TEXT[day.readiness]} side="right" delayDuration={300}>
            <span
              role="img"
              aria-label={READINESS_TEXT[day.readiness]}
              className={cn("h-2 w-2 shrink-0 rounded-full", READINESS_DOT[day.readiness])}
            />
          </LabeledTooltip>
          <span data-testid="schedule-rail-work">{workText(day)}</span>
          <span className="ml-auto">
            <DayWeatherLine weather={weather} form="compact" />
          </span>
        </div>
      </div>
      <div className="flex shrink-0 flex-col items-end gap-1">
        {props.canEdit && <DayEditPopover day={day} onSave={props.onSave} onDelete={props.onDelete} />}
        <span
          className="text-xs tabular-nums"
          aria-label={call ? `General call ${call}` : "Call time not set"}
          data-testid="schedule-rail-call"
        >
          {call ?? "—"}
        </span>
      </div>
    </div>
  );
}

export function DayRail(props: {
  projectId: string;
  days: readonly RailDay[];
  selectedDayId: string | null;
  canEdit: boolean;
  onSelect(dayId: string): void;
  onSaveDay(dayId: string, changes: Record<string, string | null>): void;
  onDeleteDay(dayId: string): void;
}) {
  return (
    <div className="flex h-full flex-col" aria-label="Shoot days">
      <div className="flex h-12 shrink-0 items-center gap-2 border-b border-border px-3">
        <span className="inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs font-medium">
          <Icon name="calendar-range" size="sm" />
          Shoot Days
          <span className="text-muted-foreground">{props.days.length}</span>
        </span>
      </div>
      <div className="flex-1 space-y-1 overflow-y-auto p-2">
        {props.days.length === 0 ? (
          <div className="rounded-md border border-dashed border-border p-4 text-center text-xs text-muted-foreground">
            {props.canEdit ? "No shoot days yet. Add one from the toolbar." : "No shoot days yet."}
          </div>
        ) : (
          props.days.map((day) => (
            <RailRow
              key={day.id}
              projectId={props.projectId}
              day={day}
              selected={day.id === props.selectedDayId}
              canEdit={props.canEdit}
              onSelect={() => props.onSelect(day.id)}
              onSave={(changes) => props.onSaveDay(day.id, changes)}
              onDelete={() => props.onDeleteDay(day.id)}
            />
          ))
        )}
      </div>
    </div>
  );
}
