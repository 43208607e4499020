// The Gantt view: shots down the left, days across the right, both panes scrolling together and
// the shot pane's width dragged on the separator and remembered on this device.
import { useCallback, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent, type PointerEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import { clampLeftWidth, GANTT_LEFT_WIDTH_KEY, ganttGroups, ganttRows, isToday, storedLeftWidth, type GanttRow } from "../model/ganttRows";
import { sceneColorClass } from "../model/scheduleColors";
import { shotTypeAbbreviation } from "../model/shotBoard";
import { localDay } from "../model/stripboardDays";
import { GANTT_GROUP_HEIGHT, GANTT_HEADER_HEIGHT, GANTT_SHOT_HEIGHT, GanttGrid, type GanttDay } from "./GanttGrid";

export interface GanttViewProps {
  days: readonly { id: string; dayNumber: number; date: string }[];
  shots: readonly Shot[];
  scenes: readonly Scene[];
  shotDayMap: ReadonlyMap<string, string | null>;
  selection: ReadonlySet<string>;
  canEdit: boolean;
  onShotClick(shotId: string, event: MouseEvent): void;
  onAssign(shotId: string, dayId: string): void;
}

function readWidth(): number {
  try {
    return storedLeftWidth(window.localStorage.getItem(GANTT_LEFT_WIDTH_KEY));
  } catch {
    return storedLeftWidth(null);
  }
}

function writeWidth(width: number): void {
  try {
    window.localStorage.setItem(GANTT_LEFT_WIDTH_KEY, String(width));
  } catch {
    // The width still applies for this visit.
  }
}

function useLeftWidth() {
  const [width, setWidth] = useState(readWidth);
  const change = useCallback((next: number) => {
    const clamped = clampLeftWidth(next);
    setWidth(clamped);
    writeWidth(clamped);
  }, []);
  return [width, change] as const;
}

function Resizer({ width, onChange }: { width: number; onChange(width: number): void }) {
  const start = useRef<{ x: number; width: number } | null>(null);
  const down = (event: PointerEvent<HTMLDivElement>) => {
    start.current = { x: event.clientX, width };
    event.currentTarget.setPointerCapture(event.pointerId);
  };
  const move = (event: PointerEvent<HTMLDivElement>) => {
    if (start.current) onChange(start.current.width + event.clientX - start.current.x);
  };
  const up = () => {
    start.current = null;
  };
  const key = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
      event.preventDefault();
      onChange(width + (event.key === "ArrowRight" ? 16 : -16));
    }
  };
  return (
    <div
      role="separator"
      aria-orientation="vertical"
      aria-label="Resize panel"
      aria-valuenow={width}
      tabIndex={0}
      onPointerDown={down}
      onPointerMove={move}
      onPointerUp={up}
      onPointerCancel={up}
      onKeyDown={key}
      className="w-1 shrink-0 cursor-col-resize bg-border hover:bg-[var(--accent)] focus-visible:bg-[var(--accent)]"
    />
  );
}

function ShotsPaneRow(props: {
  row: GanttRow<Shot>;
  selected: boolean;
  onToggle(key: string): void;
  onShotClick(shotId: string, event: MouseEvent): void;
}) {
  const { row } = props;
  if (row.kind === "group") {
    return (
      <div
        className="flex items-center gap-1.5 border-b border-[var(--border-sub)] bg-muted/40 px-2 text-xs font-medium"
        style={{ height: GANTT_GROUP_HEIGHT }}
      >
        <button
          type="button"
          aria-label={`${row.collapsed ? "Expand" : "Collapse"} ${row.label}`}
          aria-expanded={!row.collapsed}
          className="rounded p-0.5 hover:bg-[var(--bg-hover)]"
          onClick={() => props.onToggle(row.key)}
        >
          <Icon name="chevron-right" size="sm" className={cn("transition-transform", !row.collapsed && "rotate-90")} />
        </button>
        <span className="min-w-0 flex-1 truncate">{row.label}</span>
        <span className="tabular-nums text-muted-foreground">{row.count}</span>
      </div>
    );
  }
  const { shot } = row;
  return (
    <div
      role="button"
      tabIndex={-1}
      aria-pressed={props.selected}
      data-testid="gantt-shot-row"
      onClick={(event) => props.onShotClick(shot.id, event)}
      className={cn(
        "flex cursor-pointer items-center gap-2 border-b border-[var(--border-sub)] px-3 text-sm hover:bg-[var(--bg-hover)]",
        props.selected && "bg-[color-mix(in_srgb,var(--accent)_10%,transparent)]",
      )}
      style={{ height: GANTT_SHOT_HEIGHT }}
    >
      <span aria-hidden className={cn("h-2 w-2 shrink-0 rounded-full", sceneColorClass(shot.shotlist_scene_id))} />
      <span className="font-medium tabular-nums">{shot.shot_number?.trim() || "?"}</span>
      <span className="text-xs text-muted-foreground">{shotTypeAbbreviation(shot.type)}</span>
    </div>
  );
}

export function GanttView(props: GanttViewProps) {
  const [leftWidth, setLeftWidth] = useLeftWidth();
  const [collapsed, setCollapsed] = useState<ReadonlySet<string>>(() => new Set());
  const left = useRef<HTMLDivElement>(null);
  const right = useRef<HTMLDivElement>(null);
  const frame = useRef<number | null>(null);

  const { scenes, shots, shotDayMap } = props;
  const rows = useMemo(() => ganttRows(ganttGroups({ scenes, shots, shotDayMap }), collapsed), [collapsed, scenes, shotDayMap, shots]);
  const days: GanttDay[] = useMemo(() => {
    const now = new Date();
    return props.days.map((day) => {
      const date = localDay(day.date);
      return { id: day.id, dayNumber: day.dayNumber, date, rawDate: day.date, today: isToday(date, now) };
    });
  }, [props.days]);

  // One pane's scroll moves the other once per frame.
  const follow = (from: HTMLDivElement | null, to: HTMLDivElement | null) => {
    if (!from || !to || frame.current !== null) return;
    frame.current = window.requestAnimationFrame(() => {
      frame.current = null;
      if (to.scrollTop !== from.scrollTop) to.scrollTop = from.scrollTop;
    });
  };
  const toggle = (key: string) =>
    setCollapsed((current) => {
      const next = new Set(current);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });

  if (props.days.length === 0) {
    return (
      <div className="flex h-full flex-col items-center justify-center gap-1 p-8 text-center">
        <p className="font-medium">No shoot days yet</p>
        <p className="text-sm text-muted-foreground">Add shoot days from the toolbar to see the timeline.</p>
      </div>
    );
  }
  return (
    <div className="flex h-full min-h-0" data-testid="gantt-view">
      <div className="flex shrink-0 flex-col" style={{ width: leftWidth }}>
        <div
          className="flex shrink-0 items-end border-b border-border px-3 pb-2 text-xs font-medium uppercase text-muted-foreground"
          style={{ height: GANTT_HEADER_HEIGHT }}
        >
          Shots
        </div>
        <div ref={left} className="min-h-0 flex-1 overflow-y-auto overflow-x-hidden" onScroll={() => follow(left.current, right.current)}>
          {rows.length === 0 ? (
            <p className="p-6 text-center text-sm text-muted-foreground">No shots in shotlist</p>
          ) : (
            rows.map((row) => (
              <ShotsPaneRow
                key={row.key}
                row={row}
                selected={row.kind === "shot" && props.selection.has(row.shot.id)}
                onToggle={toggle}
                onShotClick={props.onShotClick}
              />
            ))
          )}
        </div>
      </div>
      <Resizer width={leftWidth} onChange={setLeftWidth} />
      <div ref={right} className="min-h-0 min-w-0 flex-1 overflow-auto" onScroll={() => follow(right.current, left.current)}>
        <GanttGrid
          days={days}
          rows={rows}
          shotDayMap={shotDayMap}
          selection={props.selection}
          canEdit={props.canEdit}
          onShotClick={props.onShotClick}
          onAssign={props.onAssign}
        />
      </div>
    </div>
  );
}
