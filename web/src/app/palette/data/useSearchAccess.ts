// The user's access to a project as the project search reads it, for the palette and the native
// host's search alike.
import { useProjectAccess, type ProjectAccess } from "../../project/projectAccess";
import { restrictingPermissions, type SearchAccess } from "../model/searchAccess";

export function useSearchAccess(projectId: string) {
  const projectAccess = useProjectAccess(projectId);
  const loading = projectAccess.status === "loading";
  const ready: ProjectAccess | null = projectAccess.status === "ready" ? projectAccess : null;
  const access: SearchAccess = {
    isOwner: ready?.isOwner ?? false,
    myPagePermissions: ready?.permissions ?? null,
    permissionsLoading: loading,
    projectOwnerLoading: loading,
  };
  return { access, ready, permissions: restrictingPermissions(access) };
}
