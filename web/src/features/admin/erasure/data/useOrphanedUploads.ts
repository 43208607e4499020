// The orphaned-upload scan (read only) and the sweep, which scans again as it runs.
import { useMutation } from "@tanstack/react-query";

import { invokeAdminAction } from "../../data/invokeAdminAction";
import type { OrphanScan, OrphanSweep } from "../model/erasure";

export function useOrphanedUploads() {
  const scan = useMutation({ mutationFn: () => invokeAdminAction<OrphanScan>({ action: "remove_storage_orphans" }) });
  const sweep = useMutation({ mutationFn: () => invokeAdminAction<OrphanSweep>({ action: "remove_storage_orphans", execute: true }) });
  return { scan, sweep };
}
