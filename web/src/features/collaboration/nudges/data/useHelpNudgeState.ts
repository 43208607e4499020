// The help offers' record in the user's profile row. Writes run one after another; each refuses
// to run before the record was read, re-reads the column, applies its change to that fresh value
// and caches only what the backend confirms. Failures are warnings; each write answers whether it
// was confirmed, so the settings page can say when the switch did not stick.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import {
  applyNudgeChange,
  DEFAULT_NUDGE_RECORD,
  normaliseNudgeRecord,
  type HelpNudgeRecord,
  type NudgeRecordChange,
} from "../model/nudgeRecord";

export const helpNudgeStateKey = (userId: string | undefined) => ["help_nudge_state", userId] as const;

async function readColumn(userId: string): Promise<{ found: boolean; value: unknown }> {
  const { data, error } = await supabase.from("profiles").select("help_nudge_state").eq("id", userId).maybeSingle();
  if (error) throw new Error(error.message);
  return { found: data !== null, value: (data as { help_nudge_state?: unknown } | null)?.help_nudge_state };
}

async function writeChange(userId: string, change: NudgeRecordChange): Promise<HelpNudgeRecord> {
  let fresh: { found: boolean; value: unknown };
  try {
    fresh = await readColumn(userId);
  } catch {
    throw new Error("Failed to re-read help nudge state before writing");
  }
  if (!fresh.found) throw new Error("Refusing to write help nudge state: the profile row read back empty");
  const next = applyNudgeChange(normaliseNudgeRecord(fresh.value), change);
  const { data, error } = await supabase.from("profiles").update({ help_nudge_state: next }).eq("id", userId).select("help_nudge_state");
  if (error) throw new Error("Failed to save help nudge state");
  const row = (data as { help_nudge_state: unknown }[] | null)?.[0];
  if (!row) throw new Error("Help nudge state write matched no row; not caching it");
  return normaliseNudgeRecord(row.help_nudge_state);
}

export function useHelpNudgeState() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = helpNudgeStateKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: userId !== undefined,
    staleTime: Infinity,
    gcTime: Infinity,
    queryFn: async () => normaliseNudgeRecord((await readColumn(userId as string)).value),
  });
  const chain = useRef<Promise<unknown>>(Promise.resolve());
  const loaded = query.isSuccess;

  const write = useCallback(
    (change: NudgeRecordChange): Promise<boolean> => {
      const run = async () => {
        if (!userId || !loaded) throw new Error("Refusing to write help nudge state before it was read");
        const confirmed = await writeChange(userId, change);
        queryClient.setQueryData(helpNudgeStateKey(userId), confirmed);
        return true;
      };
      const next = chain.current.then(run).catch((error: unknown) => {
        console.warn(error instanceof Error ? error.message : error);
        return false;
      });
      chain.current = next;
      return next;
    },
    [userId, loaded, queryClient],
  );

  return {
    state: query.data ?? DEFAULT_NUDGE_RECORD,
    isLoaded: loaded,
    isLoading: query.isPending && userId !== undefined,
    recordShown: (at: string) => write({ kind: "shown", at }),
    recordDismissal: (surface: string) => write({ kind: "dismissed", surface }),
    setSilenced: (silenced: boolean) => write({ kind: "silenced", silenced }),
  };
}
