// The shot list's route: its first reads start as the route draws, beside the loading of the
// page's code, whatever road led here (a link, a reload, a restored tab).
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useParams } from "react-router-dom";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { startShotlistReads } from "../data/shotlistFirstReads";

export const ShotListPageCode = lazyWithRetry(() => import("./ShotListPage"));

export function ShotListRoute() {
  const { id } = useParams<{ id: string }>();
  startShotlistReads(useQueryClient(), id);
  return <ShotListPageCode />;
}

/** The press on a link to the shot list: its code and its first reads start before the click. */
export function prefetchShotList(projectId: string, client: QueryClient): void {
  ShotListPageCode.preload();
  startShotlistReads(client, projectId);
}
