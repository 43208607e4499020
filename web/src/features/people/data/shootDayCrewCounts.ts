// How many shoot days each crew member is called on, counted from the stored day rows themselves.
import { supabase } from "@/lib/backend/supabase";

export async function shootDayCrewCounts(projectId: string, crewIds: readonly string[]): Promise<Map<string, number>> {
  const counts = new Map<string, number>();
  if (crewIds.length === 0) return counts;
  const { data, error } = await supabase
    .from("shoot_day_crew")
    .select("crew_id")
    .eq("project_id", projectId)
    .in("crew_id", [...crewIds]);
  if (error) throw error;
  for (const row of (data ?? []) as { crew_id: string }[]) counts.set(row.crew_id, (counts.get(row.crew_id) ?? 0) + 1);
  return counts;
}
