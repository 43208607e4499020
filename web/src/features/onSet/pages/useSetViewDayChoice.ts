// The day the set view follows, settled once the days and the user's saved place have loaded: a
// `shootDayId` in the address is taken (and dropped from it), else the saved day, else the first.
import { useEffect, useRef, useState } from "react";
import { useSearchParams } from "react-router-dom";

import type { ShootDay } from "@/features/schedule/model/shootDays";
import type { PreferencePatch } from "../data/useSetViewPreferences";
import { chooseDay } from "../model/dayChoice";

export const DAY_QUERY = "shootDayId";

export function useSetViewDayChoice(
  days: readonly ShootDay[],
  ready: boolean,
  savedDayId: string | null | undefined,
  save: (patch: PreferencePatch) => void,
) {
  const [searchParams, setSearchParams] = useSearchParams();
  const queryDayId = searchParams.get(DAY_QUERY);
  const [picked, setPicked] = useState<string | null>(null);
  const handled = useRef<string | null>(null);
  const ids = days.map((day) => day.id);
  const choice = ready ? chooseDay(ids, queryDayId, savedDayId) : null;
  const signature = choice ? `${queryDayId ?? ""}|${choice.dayId ?? ""}|${choice.save ?? ""}` : null;

  useEffect(() => {
    if (!choice || signature === handled.current) return;
    handled.current = signature;
    if (choice.save) save({ active_shoot_day_id: choice.save });
    if (choice.dropQuery) {
      setPicked(choice.dayId);
      setSearchParams(
        (current) => {
          const next = new URLSearchParams(current);
          next.delete(DAY_QUERY);
          return next;
        },
        { replace: true },
      );
    }
  }, [choice, save, setSearchParams, signature]);

  const pick = (dayId: string) => {
    setPicked(dayId);
    save({ active_shoot_day_id: dayId, current_shot_id: null });
  };
  const dayId = picked && ids.includes(picked) ? picked : (choice?.dayId ?? null);
  return { dayId, pick };
}
