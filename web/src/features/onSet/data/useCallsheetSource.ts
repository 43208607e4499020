// The call-sheet side of the set view: the day's shots and, when it has any, its schedule.
import { useQuery } from "@tanstack/react-query";

import { refetchOnMountAlways } from "@/features/schedule/data/dayWrites";
import { getSetViewSchedule, readCallsheetDayShots } from "./callsheetSource";
import { setViewScheduleKey, setViewShotsKey } from "./setViewKeys";

export function useCallsheetSource(projectId: string | null, dayId: string | null, enabled: boolean) {
  const on = enabled && !!projectId && !!dayId;
  const shots = useQuery({
    queryKey: setViewShotsKey(projectId ?? "", dayId ?? ""),
    enabled: on,
    ...refetchOnMountAlways,
    queryFn: () => readCallsheetDayShots(projectId as string, dayId as string),
  });
  const hasShots = (shots.data?.length ?? 0) > 0;
  const schedule = useQuery({
    queryKey: setViewScheduleKey(projectId ?? "", dayId ?? ""),
    enabled: on && hasShots,
    ...refetchOnMountAlways,
    queryFn: () => getSetViewSchedule(dayId as string),
  });
  return {
    dayShots: shots.data ?? [],
    schedule: schedule.data ?? { schedule: [], sceneShotOrder: {} },
    isLoading: on && (shots.isLoading || (hasShots && schedule.isLoading)),
  };
}
