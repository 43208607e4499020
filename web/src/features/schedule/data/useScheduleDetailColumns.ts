// Which shot fields the schedule shows beside each shot, chosen per user and project.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { fetchUserSettings, mergeUserPreferences } from "@/lib/preferences/userSettings";
import { NATIVE_DETAIL_KEYS, storedDetailColumns } from "../model/detailColumns";

export function useScheduleDetailColumns(projectId: string | null) {
  const { user } = useAuth();
  const client = useQueryClient();
  const key = ["schedule-detail-columns", user?.id ?? null, projectId] as const;
  const query = useQuery({
    queryKey: key,
    enabled: !!user && !!projectId,
    queryFn: async () =>
      storedDetailColumns((await fetchUserSettings(user?.id as string))?.shotlist_toolbar_config ?? null, projectId as string),
  });
  // The project's entry is merged into the stored preferences on the server, so the choices of
  // other projects and the other pages' keys stay as they are.
  const save = useMutation({
    mutationFn: (columns: string[]) => mergeUserPreferences({ scheduleDetailColumns: { [projectId as string]: columns } }),
    onMutate: async (columns) => {
      await client.cancelQueries({ queryKey: key });
      const previous = client.getQueryData<string[]>(key);
      client.setQueryData(key, columns);
      return previous;
    },
    onError: (_error, _columns, previous) => client.setQueryData(key, previous),
  });
  return {
    columns: query.data ?? [...NATIVE_DETAIL_KEYS],
    setColumns: (columns: string[]) => (user && projectId ? save.mutate(columns) : undefined),
    isLoaded: !user || query.isSuccess,
  };
}
