// One shoot day as the set view walks it: its items in order with their progress, from the day's
// timeline when call sheets follow it (the default) and it has loaded, else from the call sheet.
import { useMemo } from "react";

import { useCallsheetScheduleCanonicalEnabled } from "@/features/callsheets/model/canonicalSchedule";
import { useDayTimeline } from "@/features/schedule/data/useDayTimeline";
import { useScenes } from "@/features/shotlist/data/useScenes";
import { itemsFromSchedule, itemsFromTimeline, setViewShot, type SetViewItem } from "../model/setViewItems";
import { useBlockStates } from "./useBlockStates";
import { useCallsheetSource } from "./useCallsheetSource";
import { useExecutionStates } from "./useExecutionStates";

export function useSetViewDay(projectId: string | null, dayId: string | null) {
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const { scenes } = useScenes(projectId);
  const day = useDayTimeline(projectId, dayId, canonical, scenes);
  const fromTimeline = canonical && day.timeline !== null;
  const { states, isLoading: statesLoading, setShotStatus } = useExecutionStates(projectId, dayId);
  const { blockStates, changeBlock } = useBlockStates(projectId, dayId, canonical);
  const callsheet = useCallsheetSource(projectId, dayId, !!dayId);

  const items = useMemo((): SetViewItem[] => {
    if (fromTimeline && day.timeline) return itemsFromTimeline(day.timeline, day.assignments, states, blockStates);
    const byShot = new Map(states.map((state) => [state.shot_id, state]));
    const shots = callsheet.dayShots.map((entry) =>
      setViewShot(entry.shot, entry.row, {
        position: entry.position,
        override: entry.override,
        sceneName: entry.sceneName,
        state: byShot.get(entry.shot.id),
        dayShotId: entry.dayShotId,
      }),
    );
    return itemsFromSchedule(shots, callsheet.schedule.schedule, callsheet.schedule.sceneShotOrder);
  }, [blockStates, callsheet.dayShots, callsheet.schedule, day.assignments, day.timeline, fromTimeline, states]);

  const isLoading = !!dayId && (statesLoading || (fromTimeline ? false : day.isLoading || callsheet.isLoading));
  return { items, isLoading, setShotStatus, changeBlock };
}
