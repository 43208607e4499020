// Whether the signed-in user owns the project: only the owner steers the project's live feeds.
import { useQuery } from "@tanstack/react-query";

import { projectOwnerKey } from "@/features/collaborators/data/collaboratorTypes";
import { fetchProjectOwner } from "@/features/collaborators/data/collaboratorQueries";
import { useAuth } from "@/lib/auth/AuthProvider";

export function useIsProjectOwner(projectId: string): boolean {
  const userId = useAuth().user?.id;
  const owner = useQuery({
    queryKey: projectOwnerKey(projectId),
    enabled: Boolean(projectId),
    queryFn: () => fetchProjectOwner(projectId),
  });
  return Boolean(userId && owner.data === userId);
}
