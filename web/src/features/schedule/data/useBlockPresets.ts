// The signed-in user's own timeline block presets, shared by every project they schedule.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";

import type { BlockPreset, BlockPresetFields } from "../model/blockPresets";

export const blockPresetsKey = (userId: string) => ["block-presets", userId] as const;

const UNIQUE_VIOLATION = "23505";
const isDuplicate = (error: { code?: string } | null) => error?.code === UNIQUE_VIOLATION;
const duplicateToast = (label: string) => toast({ title: `You already have a preset named “${label}”`, variant: "destructive" });

export function useBlockPresets() {
  const { user } = useAuth();
  const userId = user?.id ?? null;
  const client = useQueryClient();
  const key = blockPresetsKey(userId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!userId,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("schedule_block_presets")
        .select("*")
        .eq("user_id", userId as string)
        .order("created_at", { ascending: true });
      if (error) throw error;
      return (data ?? []) as BlockPreset[];
    },
  });
  const refresh = () => client.invalidateQueries({ queryKey: key });

  const create = useMutation({
    mutationFn: async (fields: BlockPresetFields): Promise<BlockPreset | null> => {
      if (!userId) throw new Error("Not signed in");
      const { data, error } = await supabase
        .from("schedule_block_presets")
        .insert({ ...fields, user_id: userId })
        .select("*")
        .single();
      if (isDuplicate(error)) {
        duplicateToast(fields.label);
        return null;
      }
      if (error) {
        toast({ title: "Failed to save preset", variant: "destructive" });
        throw error;
      }
      toast({ title: "Preset saved" });
      void refresh();
      return data as BlockPreset;
    },
  });
  const update = useMutation({
    mutationFn: async ({ id, ...fields }: BlockPresetFields & { id: string }): Promise<BlockPreset | null> => {
      if (!userId) throw new Error("Not signed in");
      const { data, error } = await supabase
        .from("schedule_block_presets")
        .update({ ...fields, updated_at: new Date().toISOString() })
        .eq("id", id)
        .eq("user_id", userId)
        .select("*")
        .single();
      if (isDuplicate(error)) {
        duplicateToast(fields.label);
        return null;
      }
      if (error) {
        toast({ title: "Failed to update preset", variant: "destructive" });
        throw error;
      }
      toast({ title: "Preset updated" });
      void refresh();
      return data as BlockPreset;
    },
  });
  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("schedule_block_presets").delete().eq("id", id);
      if (error) {
        toast({ title: "Failed to delete preset", variant: "destructive" });
        throw error;
      }
      void refresh();
    },
  });

  return {
    presets: query.data ?? [],
    isLoading: query.isLoading,
    createPreset: create.mutateAsync,
    updatePreset: update.mutateAsync,
    deletePreset: (id: string) => remove.mutateAsync(id).catch(() => undefined),
  };
}
