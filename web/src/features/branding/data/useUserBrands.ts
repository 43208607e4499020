// The signed-in user's brands, newest first, with their writes. A write invalidates the list
// and every project's brand, which may be one of them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import type { BrandFields, UserBrand } from "../model/brand";
import { uploadBrandLogo } from "./brandLogo";

export const userBrandsKey = (userId: string | undefined) => ["user_brands", userId] as const;
export const PROJECT_BRAND_KEY = "project_brand";

const failed = (fallback: string, error?: unknown) =>
  toast({ title: (error instanceof Error && error.message) || fallback, variant: "destructive" });

async function fetchUserBrands(userId: string): Promise<UserBrand[]> {
  const { data, error } = await supabase.from("user_brands").select("*").eq("user_id", userId).order("created_at", { ascending: false });
  if (error) throw new Error(error.message);
  return (data ?? []) as UserBrand[];
}

/** The list alone, for pickers of a brand. */
export function useUserBrandList() {
  const userId = useAuth().user?.id;
  return useQuery({ queryKey: userBrandsKey(userId), enabled: Boolean(userId), queryFn: () => fetchUserBrands(userId as string) });
}

export function useUserBrands() {
  const userId = useAuth().user?.id;
  // A brand belongs to the workspace it was made in, for the call sheets' most recent brand.
  const workspaceId = useActiveWorkspace().currentWorkspace?.id ?? null;
  const queryClient = useQueryClient();
  const brands = useUserBrandList();

  const refresh = () => {
    void queryClient.invalidateQueries({ queryKey: ["user_brands"] });
    void queryClient.invalidateQueries({ queryKey: [PROJECT_BRAND_KEY] });
  };

  const createBrand = useMutation({
    mutationFn: async (fields: BrandFields): Promise<UserBrand> => {
      if (!userId) throw new Error("Not authenticated");
      const { data, error } = await supabase
        .from("user_brands")
        .insert({ ...fields, user_id: userId, workspace_id: workspaceId })
        .select()
        .single();
      if (error) throw new Error(error.message);
      return data as UserBrand;
    },
    onSuccess: () => {
      refresh();
      toast({ title: "Brand created" });
    },
    onError: (error) => failed("Failed to create brand", error),
  });

  const updateBrand = useMutation({
    mutationFn: async ({ id, fields }: { id: string; fields: Partial<BrandFields> }) => {
      const { error } = await supabase
        .from("user_brands")
        .update({ ...fields, updated_at: new Date().toISOString() })
        .eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      refresh();
      toast({ title: "Brand updated" });
    },
    onError: () => failed("Failed to update brand"),
  });

  const deleteBrand = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("user_brands").delete().eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      refresh();
      toast({ title: "Brand deleted" });
    },
    onError: () => failed("Failed to delete brand"),
  });

  return {
    brands: brands.data ?? [],
    isLoading: brands.isLoading,
    createBrand,
    updateBrand,
    deleteBrand,
    uploadBrandLogo: (file: File) => uploadBrandLogo(userId, file),
  };
}
