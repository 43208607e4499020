// The signed-in user's light presets, shared by every diagram. A failed write shows a toast and
// rejects, so the caller keeps what the user typed.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { toast } from "@/lib/toast/toastStore";

import type { LightPreset } from "../model/lightPresets";
import {
  PresetNameTakenError,
  deleteLightPreset,
  insertLightPreset,
  listLightPresets,
  updateLightPreset,
  type PresetWrite,
} from "./lightPresetRequests";

export const lightPresetsKey = (userId: string | null) => ["light-presets", userId] as const;

const NOT_SIGNED_IN = "Not signed in";
const NO_PRESETS: readonly LightPreset[] = [];

function failureToast(error: unknown, title: string): void {
  if (error instanceof PresetNameTakenError) toast({ title: error.message, variant: "destructive" });
  else toast({ title, description: writeErrorCopy(error), variant: "destructive" });
}

function signedIn(userId: string | null): string {
  if (!userId) throw new Error(NOT_SIGNED_IN);
  return userId;
}

export function useLightPresets() {
  const { user } = useAuth();
  const userId = user?.id ?? null;
  const client = useQueryClient();
  const key = lightPresetsKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: userId !== null,
    queryFn: () => listLightPresets(signedIn(userId)),
  });
  const onSettled = () => client.invalidateQueries({ queryKey: key });

  const create = useMutation({
    mutationFn: (write: PresetWrite) => insertLightPreset(signedIn(userId), write),
    onError: (error, write) => failureToast(error, `The preset "${write.name}" was not saved`),
    onSettled,
  });
  const update = useMutation({
    mutationFn: ({ id, ...write }: PresetWrite & { id: string }) => updateLightPreset(signedIn(userId), id, write),
    onError: (error, write) => failureToast(error, `The preset "${write.name}" was not updated`),
    onSettled,
  });
  const remove = useMutation({
    mutationFn: (id: string) => deleteLightPreset(signedIn(userId), id),
    onError: (error) => failureToast(error, "The preset was not deleted"),
    onSettled,
  });

  return {
    presets: query.data ?? NO_PRESETS,
    isLoading: query.isLoading,
    createPreset: create.mutateAsync,
    updatePreset: update.mutateAsync,
    deletePreset: remove.mutateAsync,
  };
}
