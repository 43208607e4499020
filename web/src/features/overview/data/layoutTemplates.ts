// The signed-in user's saved overview layouts and the default layout their new projects get.
// Every read and write is limited to the user's own rows (the backend's policies say the same).
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import {
  defaultLayoutColumns,
  parseDefaultLayoutPref,
  templateBlocksOf,
  type DefaultLayoutColumns,
  type DefaultLayoutPref,
  type LayoutTemplate,
} from "../model/layoutPresets";

export const layoutTemplatesKey = (userId: string | undefined) => ["user_layout_templates", userId] as const;
export const defaultOverviewLayoutKey = (userId: string | undefined) => ["default_overview_layout", userId] as const;

const DEFAULT_COLUMNS = "default_overview_layout_kind, default_overview_layout_builtin_id, default_overview_layout_template_id";

function orThrow<T>(data: T, error: { message: string } | null): T {
  if (error) throw new Error(error.message);
  return data;
}

export function useLayoutTemplates() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const query = useQuery({
    queryKey: layoutTemplatesKey(userId),
    enabled: userId !== undefined,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("user_layout_templates")
        .select("*")
        .eq("user_id", userId as string)
        .order("created_at", { ascending: false });
      return orThrow((data as LayoutTemplate[] | null) ?? [], error);
    },
  });
  const save = useMutation({
    mutationFn: async ({ name, blocks }: { name: string; blocks: readonly { type: string; colSpan: number; rowSpan?: number }[] }) => {
      if (!userId) throw new Error("Not authenticated");
      const { error } = await supabase.from("user_layout_templates").insert({ user_id: userId, name, blocks: templateBlocksOf(blocks) });
      orThrow(null, error);
    },
    onSuccess: () => {
      toast({ title: "Template saved" });
      void queryClient.invalidateQueries({ queryKey: layoutTemplatesKey(userId) });
    },
    onError: () => toast({ title: "Failed to save template", variant: "destructive" }),
  });
  const remove = useMutation({
    mutationFn: async (id: string) => {
      if (!userId) throw new Error("Not authenticated");
      // A deleted template must not stay the default: the default is cleared first.
      const profile = await supabase.from("profiles").select(DEFAULT_COLUMNS).eq("id", userId).maybeSingle();
      const pref = parseDefaultLayoutPref(orThrow(profile.data as DefaultLayoutColumns | null, profile.error));
      if (pref?.templateId === id) {
        const cleared = await supabase.from("profiles").update(defaultLayoutColumns(null)).eq("id", userId);
        orThrow(null, cleared.error);
        void queryClient.invalidateQueries({ queryKey: defaultOverviewLayoutKey(userId) });
      }
      const { error } = await supabase.from("user_layout_templates").delete().eq("id", id).eq("user_id", userId);
      orThrow(null, error);
    },
    onSuccess: () => {
      toast({ title: "Template deleted" });
      void queryClient.invalidateQueries({ queryKey: layoutTemplatesKey(userId) });
    },
    onError: () => toast({ title: "Failed to delete template", variant: "destructive" }),
  });
  return {
    templates: query.data ?? [],
    isLoading: query.isLoading,
    saveTemplate: save.mutate,
    isSaving: save.isPending,
    deleteTemplate: remove.mutate,
  };
}

function sandboxPref(layout: { kind: string; builtinId?: string | null; templateId?: string | null } | null | undefined) {
  if (!layout) return null;
  return layout.kind === "builtin"
    ? { kind: "builtin" as const, builtinId: layout.builtinId ?? null, templateId: null }
    : { kind: "template" as const, builtinId: null, templateId: layout.templateId ?? null };
}

export function useDefaultOverviewLayout() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const sandbox = usePresetSandbox();
  const key = defaultOverviewLayoutKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: userId !== undefined && !sandbox.isPresetSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("profiles")
        .select(DEFAULT_COLUMNS)
        .eq("id", userId as string)
        .maybeSingle();
      return parseDefaultLayoutPref(orThrow(data as DefaultLayoutColumns | null, error));
    },
  });
  const write = useMutation({
    mutationFn: async (pref: DefaultLayoutPref | null) => {
      if (!userId) throw new Error("Not authenticated");
      const { error } = await supabase.from("profiles").update(defaultLayoutColumns(pref)).eq("id", userId);
      orThrow(null, error);
      return pref;
    },
    onSuccess: (pref) => {
      queryClient.setQueryData(key, pref);
      toast({ title: pref ? "Default layout saved for new projects" : "Default layout cleared" });
    },
    onError: () => toast({ title: "Could not update default layout", variant: "destructive" }),
  });
  const set = (pref: DefaultLayoutPref | null) => {
    if (sandbox.isPresetSandbox)
      sandbox.setOverviewLayout(pref ? { kind: pref.kind, builtinId: pref.builtinId, templateId: pref.templateId } : null);
    else write.mutate(pref);
  };
  return {
    defaultPref: sandbox.isPresetSandbox ? sandboxPref(sandbox.draft.overviewLayout) : (query.data ?? null),
    isLoading: sandbox.isPresetSandbox ? false : query.isLoading,
    setDefaultBuiltin: (id: string) => set({ kind: "builtin", builtinId: id, templateId: null }),
    setDefaultTemplate: (id: string) => set({ kind: "template", builtinId: null, templateId: id }),
    clearDefault: () => set(null),
    isSaving: write.isPending,
  };
}
