// The owner and address suggestions the signed-in user hid in one project.
import { useMemo } from "react";
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { RecallKind } from "../model/recallRows";
import { recallReason } from "./recallReason";

interface Dismissal {
  kind: RecallKind;
  value_lower: string;
}

const TABLE = "user_gear_recall_dismissals";

export function useGearRecallDismissals(projectId: string | undefined) {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = ["user-gear-recall-dismissals", userId ?? "", projectId ?? ""] as const;
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(userId && projectId),
    queryFn: async (): Promise<Dismissal[]> => {
      const { data, error } = await supabase
        .from(TABLE)
        .select("kind, value_lower")
        .eq("project_id", projectId ?? "");
      if (error) throw error;
      return (data ?? []) as Dismissal[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });
  const dismissals = useMemo(() => query.data ?? [], [query.data]);
  const setOf = (kind: RecallKind) => new Set(dismissals.filter((row) => row.kind === kind).map((row) => row.value_lower));
  const dismissedOwners = useMemo(() => setOf("owner"), [dismissals]); // eslint-disable-line react-hooks/exhaustive-deps -- setOf reads only dismissals
  const dismissedAddresses = useMemo(() => setOf("address"), [dismissals]); // eslint-disable-line react-hooks/exhaustive-deps -- setOf reads only dismissals

  const dismiss = useMutation({
    mutationFn: async ({ kind, value }: { kind: RecallKind; value: string }) => {
      const valueLower = value.trim().toLowerCase();
      if (!valueLower || !projectId || !userId) return;
      const { error } = await supabase.from(TABLE).insert({ user_id: userId, project_id: projectId, kind, value_lower: valueLower });
      if (error && error.code !== "23505") throw error;
    },
    onSuccess: refresh,
    onError: (error, { value }) => toast.error(`"${value.trim()}" was not hidden from this project's suggestions. ${recallReason(error)}`),
  });
  const undismiss = useMutation({
    mutationFn: async ({ kind, value }: { kind: RecallKind; value: string }) => {
      const valueLower = value.trim().toLowerCase();
      if (!valueLower || !projectId) return;
      const { error } = await supabase.from(TABLE).delete().eq("project_id", projectId).eq("kind", kind).eq("value_lower", valueLower);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: (error, { value }) =>
      toast.error(`"${value.trim()}" was not put back into this project's suggestions. ${recallReason(error)}`),
  });

  return {
    dismissals,
    dismissedOwners,
    dismissedAddresses,
    dismissalsUnknown: !query.isSuccess,
    dismiss: dismiss.mutate,
    undismiss: undismiss.mutate,
  };
}
