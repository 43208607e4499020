// The benchmark page: 300 scenes over 40 shoot days drawn by the stripboard's own day rail and
// day editor (?mode=stripboard), or by plain HTML lists of the same days and timeline
// (?mode=plain). It records the time from the render call to the frame after the first paint in
// window.benchFirstRenderMs, and for each reorder (a drag on the stripboard, a button on the plain
// page) the time from the pointer's release to the frame after the new order is drawn in
// window.benchMoves.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { useLayoutEffect, useMemo, useRef, useState } from "react";
import { createRoot } from "react-dom/client";
import { MemoryRouter } from "react-router-dom";

import "../../../web/src/styles/base.css";
import { TooltipProvider } from "../../../web/src/components/primitives/Tooltip";
import { DayEditor, type DayEditorActions } from "../../../web/src/features/schedule/components/DayEditor";
import { DayRail, type RailDay } from "../../../web/src/features/schedule/components/DayRail";
import type { TimelineItem } from "../../../web/src/features/schedule/model/dayAssignments";
import { resolveDayTimeline } from "../../../web/src/features/schedule/model/dayTimeline";
import type { Scene, Shot } from "../../../web/src/features/shotlist/data/shotlistRows";

declare global {
  interface Window {
    benchFirstRenderMs?: number;
    benchMoves: number[];
    benchMove?: () => void;
  }
}

const params = new URLSearchParams(window.location.search);
const mode = params.get("mode") === "plain" ? "plain" : "stripboard";
const sceneCount = Number(params.get("scenes") ?? 300);
const dayCount = Number(params.get("days") ?? 40);
window.benchMoves = [];

let released = 0;
window.addEventListener("pointerup", () => (released = performance.now()), true);

const scenes = Array.from(
  { length: sceneCount },
  (_, i) =>
    ({
      id: `scene-${i}`,
      project_id: "p",
      name: `SCENE ${i + 1}`,
      setting: i % 2 ? "EXT" : "INT",
      time_of_day: i % 3 ? "Day" : "Night",
      position: i,
      page_eighths: 3 + (i % 9),
      story_day: null,
      location_name: i % 2 ? "Harbour" : "Kitchen",
      address: null,
      lat: null,
      lon: null,
      script_scene_id: null,
      script_scene: null,
    }) as Scene,
);
const shots = scenes.flatMap((scene, s) =>
  [0, 1].map(
    (i) => ({ id: `shot-${s}-${i}`, shotlist_scene_id: scene.id, shot_number: `${s + 1}${"AB"[i]}`, duration: 600 + 60 * i }) as Shot,
  ),
);
const days: RailDay[] = Array.from({ length: dayCount }, (_, d) => ({
  id: `day-${d}`,
  date: `2031-0${1 + Math.floor(d / 28)}-${String(1 + (d % 28)).padStart(2, "0")}`,
  label: `Day ${d + 1}`,
  notes: null,
  general_call_time: "07:00",
  walkie_channels: [],
  dept_notes: {},
  dayNumber: d + 1,
  readiness: d % 3 ? "partial" : "ready",
  shotCount: 2 * Math.ceil(sceneCount / dayCount),
  shootMinutes: 21 * Math.ceil(sceneCount / dayCount),
}));
const DAY = "day-0";
const dayScenes = scenes.filter((_, i) => i % dayCount === 0);

function initialOrder(): TimelineItem[] {
  const items: TimelineItem[] = dayScenes.map((scene) => ({ kind: "scene", id: scene.id }));
  items.push({ kind: "event", id: "lunch" });
  return items;
}

function useTimeline(order: readonly TimelineItem[]) {
  return useMemo(() => {
    const place = new Map(order.map((item, index) => [item.id, index]));
    return resolveDayTimeline({
      dayCallTime: "07:00",
      strips: dayScenes.map((scene) => ({
        shoot_day_id: DAY,
        scene_id: scene.id,
        order_index: place.get(scene.id) ?? 0,
        duration_override: null,
        scene,
        sceneNumber: scene.name,
      })),
      events: [
        {
          id: "lunch",
          project_id: "p",
          shoot_day_id: DAY,
          kind: "lunch",
          label: "Lunch",
          duration_minutes: 30,
          order_index: place.get("lunch") ?? 0,
          notes: null,
          color: "amber",
          icon_id: "utensils",
        },
      ],
      dayShots: shots.filter((shot) => dayScenes.some((scene) => scene.id === shot.shotlist_scene_id)),
      assignments: [],
    });
  }, [order]);
}

// After a new order is committed, the frame after it is painted closes the measurement.
function useMoveTiming(order: readonly TimelineItem[]) {
  const first = useRef(true);
  useLayoutEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    const from = released;
    requestAnimationFrame(() => setTimeout(() => window.benchMoves.push(performance.now() - from), 0));
  }, [order]);
}

const noop = () => undefined;
const resolved = () => Promise.resolve(null);

function StripboardRoad() {
  const [order, setOrder] = useState(initialOrder);
  const timeline = useTimeline(order);
  useMoveTiming(order);
  const actions: DayEditorActions = {
    addScene: noop,
    addMissing: noop,
    removeScene: noop,
    moveScene: noop,
    shot: { onRemove: noop, onMove: noop, onCopy: noop, onDuration: noop },
    reorderShots: resolved,
    createBlock: resolved,
    deleteBlock: resolved,
    reorderTimeline: async (items) => setOrder(items),
  };
  return (
    <div className="flex h-dvh">
      <div className="w-[268px] shrink-0 border-r">
        <DayRail days={days} selectedDayId={DAY} canEdit onSelect={noop} onSaveDay={noop} onDeleteDay={noop} />
      </div>
      <div className="flex-1 overflow-y-auto" data-bench-scroller>
        <DayEditor
          projectId="p"
          dayId={DAY}
          timeline={timeline}
          scenes={scenes}
          scenesSettled
          canEdit
          coverage={new Map()}
          targets={days}
          actions={actions}
        />
      </div>
    </div>
  );
}

function PlainRoad() {
  const [order, setOrder] = useState(initialOrder);
  const timeline = useTimeline(order);
  useMoveTiming(order);
  window.benchMove = () => setOrder((items) => [items[items.length - 1] as TimelineItem, ...items.slice(0, -1)]);
  return (
    <div className="flex h-dvh">
      <ul className="w-[268px] shrink-0 overflow-y-auto border-r">
        {days.map((day) => (
          <li key={day.id}>{`Day ${day.dayNumber} · ${day.date} · ${day.shotCount} shots · ${day.general_call_time}`}</li>
        ))}
      </ul>
      <div className="flex-1 overflow-y-auto" data-bench-scroller>
        <button type="button" id="bench-move" onClick={() => window.benchMove?.()}>
          Move last to top
        </button>
        <ol>
          {timeline.entries.map((entry) => (
            <li
              key={entry.key}
            >{`${entry.startTime} - ${entry.endTime} ${entry.kind === "strip" ? entry.strip.scene?.name : entry.event.label}`}</li>
          ))}
        </ol>
      </div>
    </div>
  );
}

const client = new QueryClient();
const root = createRoot(document.getElementById("root") as HTMLElement);
const started = performance.now();
root.render(
  <QueryClientProvider client={client}>
    <MemoryRouter>
      <TooltipProvider>{mode === "plain" ? <PlainRoad /> : <StripboardRoad />}</TooltipProvider>
    </MemoryRouter>
  </QueryClientProvider>,
);
requestAnimationFrame(() => setTimeout(() => (window.benchFirstRenderMs = performance.now() - started), 0));
