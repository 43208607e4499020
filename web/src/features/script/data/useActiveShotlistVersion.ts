// The id of the project's active shot-list version, where shots made from the script go. It shares
// the shot list's cached version row.
import { useQuery } from "@tanstack/react-query";

import { versionKey } from "@/features/shotlist/data/shotlistRows";
import { readActiveVersion } from "@/features/shotlist/data/shotlistVersionRows";

export function useActiveShotlistVersionId(projectId: string | null, enabled: boolean): string | null {
  const query = useQuery({
    queryKey: versionKey(projectId ?? ""),
    enabled: enabled && !!projectId,
    staleTime: 60_000,
    queryFn: () => readActiveVersion(projectId as string),
    select: (version) => version?.id ?? null,
  });
  return query.data ?? null;
}
