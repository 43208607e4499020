// Status changes and deletions of the selected shots, in display order, and one summary of what
// happened instead of a message per shot. The shots go a hundred to a request, each shot's
// outcome read from the rows the backend answers with: one request per shot kept a whole
// feature film's list waiting on a thousand round trips.
import type { QueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { bulkSummary } from "../model/bulkSummary";
import { coverageKey, shotsKey, type Shot } from "./shotlistRows";

const BATCH_SIZE = 100;

type Write = (ids: string[]) => PromiseLike<{ data: { id: string }[] | null; error: { message: string } | null }>;

async function runBulk(shots: readonly Shot[], verb: string, write: Write): Promise<void> {
  const outcomes = [];
  for (let start = 0; start < shots.length; start += BATCH_SIZE) {
    const batch = shots.slice(start, start + BATCH_SIZE);
    const { data, error } = await write(batch.map((shot) => shot.id));
    const written = new Set(error ? [] : (data ?? []).map((row) => row.id));
    for (const shot of batch) outcomes.push({ label: shot.shot_number || "untitled shot", ok: written.has(shot.id) });
  }
  const summary = bulkSummary(verb, outcomes);
  if (summary.ok) toast.success(summary.message);
  else toast.error(summary.message);
}

export function bulkShotActions(client: QueryClient, projectId: string, versionId: string | null) {
  const key = shotsKey(projectId, versionId);
  const refresh = () =>
    Promise.all([client.invalidateQueries({ queryKey: key }), client.invalidateQueries({ queryKey: coverageKey(projectId) })]);
  return {
    setStatus: async (shots: readonly Shot[], status: "planned" | "in-progress" | "completed") => {
      // The new status shows at once and over any read that lands while the shots are written;
      // the list read again afterwards shows what was stored.
      const ids = new Set(shots.map((shot) => shot.id));
      const apply = (list: Shot[] | undefined) =>
        list?.map((shot) => (ids.has(shot.id) && shot.status !== status ? { ...shot, status } : shot));
      client.setQueryData<Shot[]>(key, apply);
      void client.cancelQueries({ queryKey: key });
      const query = client.getQueryCache().find({ queryKey: key, exact: true });
      const stopOverlay = client.getQueryCache().subscribe((event) => {
        if (event.query === query && event.type === "updated" && event.action.type === "success" && !event.action.manual)
          client.setQueryData<Shot[]>(key, apply);
      });
      try {
        await runBulk(shots, "Updated", (batch) => supabase.from("shots").update({ status }).in("id", batch).select("id"));
      } finally {
        stopOverlay();
      }
      await refresh();
    },
    remove: async (shots: readonly Shot[]) => {
      await runBulk(shots, "Deleted", (batch) => supabase.from("shots").delete().in("id", batch).select("id"));
      await refresh();
    },
  };
}
