// Who is called on one day, gathered from the cast, crew, availability, shot links and day calls.
import { useMemo } from "react";

import { useAvailability } from "@/features/people/data/useAvailability";
import { useProjectCast } from "@/features/people/data/useProjectCast";
import { useProjectCrew } from "@/features/people/data/useProjectCrew";
import { useShotCastLinks } from "@/features/people/data/useShotCastLinks";
import { deriveDayRoster } from "../model/dayRoster";
import type { DayTimeline } from "../model/dayTimeline";
import { useShootDayCast, useShootDayCrew } from "./useShootDayCalls";
import { useShootDays } from "./useShootDays";

export function useDayRoster(projectId: string | null, dayId: string | null, timeline: DayTimeline | null) {
  const { cast } = useProjectCast(projectId ?? "", !!projectId);
  const { crew } = useProjectCrew(projectId);
  const { castByDay } = useShootDayCast(projectId);
  const { crewByDay } = useShootDayCrew(projectId);
  const castAvailability = useAvailability(projectId, "cast").availability;
  const crewAvailability = useAvailability(projectId, "crew").availability;
  const { links } = useShotCastLinks(projectId ?? "");
  const { shootDays } = useShootDays(projectId);
  const generalCallTime = shootDays.find((day) => day.id === dayId)?.general_call_time ?? null;

  return useMemo(() => {
    const castRows = dayId ? (castByDay[dayId] ?? []) : [];
    const crewRows = dayId ? (crewByDay[dayId] ?? []) : [];
    const castRowById = new Map(castRows.map((row) => [row.cast_id, row]));
    const crewRowById = new Map(crewRows.map((row) => [row.crew_id, row]));
    if (!timeline || !dayId) return { roster: { cast: [], crew: [] }, castRowById, crewRowById };
    const roster = deriveDayRoster({
      timeline,
      shotCastLinks: links,
      projectCast: cast,
      castAvailability: castAvailability
        .filter((row) => row.shoot_day_id === dayId)
        .map((row) => ({ cast_id: row.entity_id, status: row.status })),
      castRows,
      projectCrew: crew.filter((member) => !member.is_archived),
      crewAvailability: crewAvailability
        .filter((row) => row.shoot_day_id === dayId)
        .map((row) => ({ crew_id: row.entity_id, status: row.status })),
      crewRows,
      generalCallTime,
    });
    return { roster, castRowById, crewRowById };
  }, [cast, castAvailability, castByDay, crew, crewAvailability, crewByDay, dayId, generalCallTime, links, timeline]);
}
