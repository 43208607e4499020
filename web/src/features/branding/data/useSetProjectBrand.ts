// Choosing a project's brand: written to the project at once, like its cover, and every view of
// the project and of its brand refreshed.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { updateProjectSettings } from "@/features/projects/data/projectsApi";
import { toast } from "@/lib/toast/toastStore";
import { PROJECT_BRAND_KEY } from "./useUserBrands";

export const PROJECT_BRAND_SAVED_TEXT = "Project brand saved";
export const PROJECT_BRAND_FAILED_TEXT = "Failed to save the project's brand";

export function useSetProjectBrand(projectId: string) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (brandId: string | null) => updateProjectSettings(projectId, { brand_id: brandId }),
    onSuccess: () => {
      void queryClient.invalidateQueries({ queryKey: ["projects"] });
      void queryClient.invalidateQueries({ queryKey: [PROJECT_BRAND_KEY, projectId] });
      toast({ title: PROJECT_BRAND_SAVED_TEXT });
    },
    onError: (error) => toast({ title: (error instanceof Error && error.message) || PROJECT_BRAND_FAILED_TEXT, variant: "destructive" }),
  });
}
