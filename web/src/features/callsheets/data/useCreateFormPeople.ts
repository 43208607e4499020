// The cast, crew and their day answers the creation form puts on a new call sheet.
import { useQuery } from "@tanstack/react-query";

import { throwOn } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";
import type { DayAnswer } from "../model/callsheetList";

async function read<T>(query: PromiseLike<{ data: unknown; error: { message: string } | null }>): Promise<T[]> {
  const { data, error } = await query;
  throwOn(error);
  return (data ?? []) as T[];
}

type AnswerRow = { crew_id?: string; cast_id?: string; shoot_day_id: string; status: string };
const answers = (rows: readonly AnswerRow[]): DayAnswer[] =>
  rows.map((row) => ({ memberId: row.crew_id ?? row.cast_id ?? "", shootDayId: row.shoot_day_id, status: row.status }));

export function useCreateFormPeople(projectId: string) {
  const enabled = !!projectId;
  const crew = useQuery({
    queryKey: ["wizard-crew", projectId],
    enabled,
    queryFn: () =>
      read<{ id: string }>(
        supabase.from("project_crew").select("id, name").eq("project_id", projectId).eq("is_archived", false).order("name"),
      ),
  });
  const cast = useQuery({
    queryKey: ["wizard-cast", projectId],
    enabled,
    queryFn: () =>
      read<{ id: string }>(
        supabase
          .from("project_cast")
          .select("id, character_name")
          .eq("project_id", projectId)
          .eq("is_archived", false)
          .order("character_name"),
      ),
  });
  const crewAnswers = useQuery({
    queryKey: ["wizard-crew-availability", projectId],
    enabled,
    queryFn: async () =>
      answers(
        await read<AnswerRow>(supabase.from("crew_availability").select("crew_id, shoot_day_id, status").eq("project_id", projectId)),
      ),
  });
  const castAnswers = useQuery({
    queryKey: ["wizard-cast-availability", projectId],
    enabled,
    queryFn: async () =>
      answers(
        await read<AnswerRow>(supabase.from("cast_availability").select("cast_id, shoot_day_id, status").eq("project_id", projectId)),
      ),
  });
  return {
    crew: crew.data ?? [],
    cast: cast.data ?? [],
    crewAnswers: crewAnswers.data ?? [],
    castAnswers: castAnswers.data ?? [],
  };
}
