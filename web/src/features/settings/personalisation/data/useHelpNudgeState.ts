// The help offers' state in the user's profile row. A write merges into the state read from the
// backend, and is refused until that first read has succeeded, so it never wipes what it has not
// seen.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { messageOf } from "../../model/errorMessage";

export interface HelpNudgeState {
  silenced?: boolean;
  [key: string]: unknown;
}

const helpNudgeKey = (userId: string | undefined) => ["help-nudge-state", userId] as const;

function asState(value: unknown): HelpNudgeState {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as HelpNudgeState) : {};
}

async function readHelpNudgeState(userId: string): Promise<HelpNudgeState> {
  const { data, error } = await supabase.from("profiles").select("help_nudge_state").eq("id", userId).maybeSingle();
  if (error) throw new Error(error.message);
  return asState((data as { help_nudge_state?: unknown } | null)?.help_nudge_state);
}

export function useHelpNudgeState() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = helpNudgeKey(userId);
  const query = useQuery({ queryKey: key, enabled: userId !== undefined, queryFn: () => readHelpNudgeState(userId as string) });

  const mutation = useMutation({
    mutationFn: async (silenced: boolean) => {
      if (!userId || !query.isSuccess) throw new Error("Help settings have not loaded yet");
      const next = { ...(await readHelpNudgeState(userId)), silenced };
      const { data, error } = await supabase.from("profiles").update({ help_nudge_state: next }).eq("id", userId).select("id");
      if (error) throw new Error(error.message);
      if (!data || data.length === 0) throw new Error("Help settings were not saved");
      return next;
    },
    onSuccess: (next) => queryClient.setQueryData(key, next),
    onError: (error) => toast({ title: messageOf(error, "Could not save help settings"), variant: "destructive" }),
  });

  return { state: query.data ?? {}, isLoaded: query.isSuccess, setSilenced: (silenced: boolean) => mutation.mutate(silenced) };
}
