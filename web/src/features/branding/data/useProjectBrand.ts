// The brand a project's exports and pages carry: the brand its brand_id names, reduced when the
// project lies in the user's personal workspace. Null without a brand, and while the personal
// workspace is not yet known.
import { useQuery } from "@tanstack/react-query";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { usePersonalWorkspaceId } from "@/features/workspaces/data/workspaceAdmin";
import { supabase } from "@/lib/backend/supabase";
import type { UserBrand } from "../model/brand";
import { resolveProjectBrand, type ProjectBrand } from "../model/resolveBranding";
import { PROJECT_BRAND_KEY } from "./useUserBrands";

async function fetchProjectBrand(projectId: string, personalWorkspaceId: string): Promise<ProjectBrand | null> {
  const project = await supabase.from("projects").select("brand_id, workspace_id").eq("id", projectId).maybeSingle();
  if (project.error) throw new Error(project.error.message);
  const row = project.data as { brand_id: string | null; workspace_id: string | null } | null;
  if (!row?.brand_id) return null;
  const brand = await supabase.from("user_brands").select("*").eq("id", row.brand_id).maybeSingle();
  if (brand.error) throw new Error(brand.error.message);
  return brand.data ? resolveProjectBrand(brand.data as UserBrand, row.workspace_id, personalWorkspaceId) : null;
}

export function useProjectBrand(projectId: string | null | undefined) {
  const personalWorkspaceId = usePersonalWorkspaceId();
  const sandbox = useIsPresetSandbox();
  const query = useQuery({
    queryKey: [PROJECT_BRAND_KEY, projectId, personalWorkspaceId],
    enabled: Boolean(projectId) && Boolean(personalWorkspaceId) && !sandbox,
    queryFn: () => fetchProjectBrand(projectId as string, personalWorkspaceId as string),
  });
  return { ...query, data: query.data ?? null };
}
