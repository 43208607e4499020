// Renaming or clearing one value of a free shot field on every shot of the version that still
// holds it exactly.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { isOnlineNow } from "@/lib/offline/connectivity";
import { changeInBatches, clearedText, renamedText } from "../model/fieldValues";
import type { FreeValueField } from "../model/shotOptionLists";
import { failOn, shotsKey } from "./shotlistRows";
import { PreviewRefusal, refuseInSandbox } from "./writeGuard";

interface Change {
  field: FreeValueField;
  ids: string[];
  from: string;
  to: string | null;
}

export function useFieldValueChanges(projectId: string | null, versionId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();

  async function change({ field, ids, from, to }: Change): Promise<number> {
    if (!projectId || !versionId || ids.length === 0) return 0;
    const { count } = await changeInBatches(ids, async (batch) => {
      const { data, error } = await supabase
        .from("shots")
        .update({ [field]: to })
        .in("id", batch)
        .eq("project_id", projectId)
        .eq("version_id", versionId)
        .eq(field, from)
        .select("id");
      failOn(error);
      return ((data ?? []) as { id: string }[]).map((row) => row.id);
    });
    return count;
  }

  const onError = (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(error.message);
  };
  const invalidate = () => client.invalidateQueries({ queryKey: shotsKey(projectId ?? "", versionId) });

  const renameValue = useMutation({
    mutationFn: async (input: { field: FreeValueField; ids: string[]; from: string; to: string }) => {
      refuseInSandbox(isSandbox, "Renaming field values");
      if (!isOnlineNow()) throw new Error("You are offline. Reconnect to rename this value.");
      return change({ ...input, to: input.to.trim() });
    },
    onSuccess: (count) => {
      void invalidate();
      toast.success(renamedText(count));
    },
    onError,
  });
  const clearValue = useMutation({
    mutationFn: async (input: { field: FreeValueField; ids: string[]; value: string }) => {
      refuseInSandbox(isSandbox, "Deleting field values");
      if (!isOnlineNow()) throw new Error("You are offline. Reconnect to delete this value.");
      return change({ field: input.field, ids: input.ids, from: input.value, to: null });
    },
    onSuccess: (count) => {
      void invalidate();
      toast.success(clearedText(count));
    },
    onError,
  });
  return { renameValue, clearValue };
}
