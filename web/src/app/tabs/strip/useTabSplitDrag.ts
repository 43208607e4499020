// A group's tab drag: inside the strip it reorders the group; below the strip it opens the split
// on the side the tab is dropped on, or goes back to one pane from the divider's zone.
import { closestCenter, type CollisionDetection, type DragEndEvent, type DragMoveEvent, type DragStartEvent } from "@dnd-kit/core";
import { useCallback, useEffect, useMemo, useRef } from "react";
import { toast } from "sonner";

import { useDesktopTabs } from "../DesktopTabsProvider";
import { dropSideAt, flightDuration, measureDropRegion, sideRect, type Point } from "./splitDrop";
import { IDLE_SPLIT_DRAG, splitDragStore, type SplitDragState } from "./splitDragStore";
import { NO_SPLIT_PARTNER, OPEN_A_PROJECT_TO_SPLIT } from "./splitTexts";
import { STRIP_HEIGHT } from "./tabLook";
import { tabSplitInfo, type TabGroupRef, type TabSplitInfo } from "./tabSplitInfo";

function pointOf(event: Event | null): Point {
  if (event && "clientX" in event && "clientY" in event) return { x: Number(event.clientX), y: Number(event.clientY) };
  return { x: 0, y: 0 };
}

// The released tab's ghost flies from where it is to the middle of the zone it landed on.
function launchFlight(last: SplitDragState): void {
  if (!last.pointer || !last.region || last.side === null) return;
  const target = sideRect(last.region, last.side, last.ratio);
  const from = { x: last.pointer.x - last.grabOffset.x, y: last.pointer.y - last.grabOffset.y };
  const to = { x: target.x + target.width / 2, y: target.y + target.height / 2 };
  const duration = flightDuration(Math.hypot(to.x - from.x, to.y - from.y), last.speed);
  splitDragStore.set({ ...last, active: false, flight: { side: last.side, from, to, duration } });
}

export function useTabSplitDrag(group: TabGroupRef, reorder: (fromKey: string, toKey: string) => void) {
  const tabs = useDesktopTabs();
  const latest = useRef(tabs);
  latest.current = tabs;
  const start = useRef<{ pointer: Point; info: TabSplitInfo } | null>(null);
  const lastSample = useRef<{ point: Point; at: number } | null>(null);
  const groupId = group.kind === "project" ? group.projectId : "workspace";

  const onDragStart = useCallback(
    (event: DragStartEvent) => {
      const key = String(event.active.id);
      const model = latest.current;
      const info = tabSplitInfo(model.snapshot(), group, key, model.activeProjectId);
      const pointer = pointOf(event.activatorEvent);
      const initial = event.active.rect.current.initial;
      const target = event.activatorEvent?.target;
      const rect =
        initial && initial.width > 0
          ? initial
          : target instanceof Element
            ? target.closest("[data-tab-sortable]")?.getBoundingClientRect()
            : undefined;
      const region = measureDropRegion();
      start.current = { pointer, info };
      splitDragStore.set({
        ...IDLE_SPLIT_DRAG,
        active: true,
        tabKey: key,
        sourceGroupId: groupId,
        label: info.label,
        pointer,
        grabOffset: rect ? { x: pointer.x - rect.left, y: pointer.y - rect.top } : { x: 0, y: 0 },
        size: rect ? { width: rect.width, height: rect.height } : { width: 0, height: 0 },
        region,
        refusal: info.refusal,
        ratio: info.ratio,
        splitOpen: info.splitOpen,
        outsideStrip: pointer.y >= STRIP_HEIGHT,
        side: dropSideAt(pointer, region, { splitOpen: info.splitOpen, ratio: info.ratio }),
      });
    },
    [group, groupId],
  );

  const onDragMove = useCallback((event: DragMoveEvent) => {
    const state = splitDragStore.get();
    if (!start.current || !state.active || !state.region) return;
    const pointer = { x: start.current.pointer.x + event.delta.x, y: start.current.pointer.y + event.delta.y };
    const side = dropSideAt(pointer, state.region, { splitOpen: state.splitOpen, ratio: state.ratio });
    const outsideStrip = pointer.y >= STRIP_HEIGHT;
    if (state.pointer?.x === pointer.x && state.pointer.y === pointer.y && state.side === side && state.outsideStrip === outsideStrip)
      return;
    const now = performance.now();
    const previous = lastSample.current;
    lastSample.current = { point: pointer, at: now };
    const speed = previous
      ? Math.hypot(pointer.x - previous.point.x, pointer.y - previous.point.y) / Math.max(1, now - previous.at)
      : state.speed;
    splitDragStore.set({ ...state, pointer, side, outsideStrip, speed });
  }, []);

  const onDragEnd = useCallback(
    (event: DragEndEvent) => {
      const last = splitDragStore.get();
      const begun = start.current;
      start.current = null;
      lastSample.current = null;
      splitDragStore.set(IDLE_SPLIT_DRAG);
      if (!begun) return;
      if (!last.outsideStrip) {
        if (event.over && event.over.id !== event.active.id) reorder(String(event.active.id), String(event.over.id));
        return;
      }
      if (last.side === null) return;
      const { info } = begun;
      const model = latest.current;
      if (info.refusal !== null || info.projectId === null) {
        toast.info(info.refusal ?? OPEN_A_PROJECT_TO_SPLIT);
        return;
      }
      if (last.side === "center") {
        launchFlight(last);
        model.closeSplit(info.projectId);
        return;
      }
      const partner = info.partner;
      const opened =
        partner !== null &&
        (last.side === "left"
          ? model.openSplitSides(info.projectId, info.paneKey, partner, "left")
          : model.openSplitSides(info.projectId, partner, info.paneKey, "right"));
      if (opened) launchFlight(last);
      else toast.info(NO_SPLIT_PARTNER);
    },
    [reorder],
  );

  const onDragCancel = useCallback(() => {
    start.current = null;
    lastSample.current = null;
    splitDragStore.set({ ...IDLE_SPLIT_DRAG, cancelled: true });
  }, []);

  // A list that goes away mid-drag takes its drag with it.
  useEffect(
    () => () => {
      if (start.current && splitDragStore.get().sourceGroupId === groupId) splitDragStore.set({ ...IDLE_SPLIT_DRAG, cancelled: true });
    },
    [groupId],
  );

  const collisionDetection = useMemo<CollisionDetection>(
    () => (args) => (splitDragStore.get().outsideStrip ? [] : closestCenter(args)),
    [],
  );

  return { onDragStart, onDragMove, onDragEnd, onDragCancel, collisionDetection };
}
