// When a project's data on screen was loaded: the oldest load among the queries of that project
// (their keys name it) that some component shows. The offline banner falls back to it where no
// list was read back from the offline store (a page whose lists are not kept offline, or a
// browser without that store), so it still tells the age of what it shows.
import type { QueryCache } from "@tanstack/react-query";

export function oldestShownDataAt(cache: QueryCache, projectId: string): number | null {
  let oldest: number | null = null;
  for (const query of cache.getAll()) {
    const at = query.state.dataUpdatedAt;
    const shown = query.getObserversCount() > 0 && query.state.data !== undefined && at > 0;
    if (shown && query.queryKey.includes(projectId) && (oldest === null || at < oldest)) oldest = at;
  }
  return oldest;
}
