// Status changes and deletions of the selected shots: one write per shot, in display order, and
// one summary of what happened instead of a message per shot.
import type { QueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { bulkSummary } from "../model/bulkSummary";
import { coverageKey, shotsKey, type Shot } from "./shotlistRows";

type Write = (shot: Shot) => PromiseLike<{ error: { message: string } | null }>;

async function runBulk(shots: readonly Shot[], verb: string, write: Write): Promise<void> {
  const outcomes = [];
  for (const shot of shots) {
    const { error } = await write(shot);
    outcomes.push({ label: shot.shot_number || "untitled shot", ok: !error });
  }
  const summary = bulkSummary(verb, outcomes);
  if (summary.ok) toast.success(summary.message);
  else toast.error(summary.message);
}

export function bulkShotActions(client: QueryClient, projectId: string, versionId: string | null) {
  const refresh = () =>
    Promise.all([
      client.invalidateQueries({ queryKey: shotsKey(projectId, versionId) }),
      client.invalidateQueries({ queryKey: coverageKey(projectId) }),
    ]);
  return {
    setStatus: async (shots: readonly Shot[], status: "planned" | "in-progress" | "completed") => {
      await runBulk(shots, "Updated", (shot) => supabase.from("shots").update({ status }).eq("id", shot.id).select("id").single());
      await refresh();
    },
    remove: async (shots: readonly Shot[]) => {
      await runBulk(shots, "Deleted", (shot) => supabase.from("shots").delete().eq("id", shot.id).select("id").single());
      await refresh();
    },
  };
}
