// The projects the tab bar titles its groups with and the restore at start checks against, from
// the one cached projects list.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "../../../lib/AuthProvider";
import { fetchProjects } from "../../projects/data/projectsApi";
import type { Project } from "../../projects/model/project";

export function useTabProjects(enabled: boolean): readonly Project[] {
  const userId = useAuth().user?.id ?? null;
  const query = useQuery({
    queryKey: ["projects", userId],
    queryFn: fetchProjects,
    enabled: enabled && userId !== null,
  });
  return query.data ?? [];
}
