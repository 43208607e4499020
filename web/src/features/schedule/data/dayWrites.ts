// What every write of day data does first and how it fails: the preset sandbox refuses it, it
// needs a project and a session, and a refused write shows the backend's own words.
import type { QueryClient, QueryKey } from "@tanstack/react-query";
import { toast } from "sonner";

import { PreviewRefusal, refuseInSandbox, requireSession } from "@/features/shotlist/data/writeGuard";

/** Day-data queries refetch whenever a view that shows them mounts. */
export const refetchOnMountAlways = { refetchOnMount: "always" } as const;

export const SCHEDULING_ACTION = "Scheduling";
export const MISSING_PROJECT_TEXT = "Missing project id";

/** A refusal of the backend, keeping its code and details for callers that tell refusals apart. */
export class BackendError extends Error {
  readonly code: string | undefined;
  readonly details: string | undefined;
  constructor(error: { message: string; code?: string; details?: string | null }) {
    super(error.message);
    this.name = "BackendError";
    this.code = error.code;
    this.details = error.details ?? undefined;
  }
}

export function throwOn(error: { message: string; code?: string; details?: string | null } | null): void {
  if (error) throw new BackendError(error);
}

export async function guardDayWrite(isSandbox: boolean, projectId: string | null | undefined, action = SCHEDULING_ACTION): Promise<string> {
  refuseInSandbox(isSandbox, action);
  if (!projectId) throw new Error(MISSING_PROJECT_TEXT);
  await requireSession();
  return projectId;
}

export function reportDayWriteError(error: Error): void {
  if (!(error instanceof PreviewRefusal)) toast.error(error.message);
}

/** Cancels running reads of the keys and remembers their data, to be put back if the write fails. */
export async function snapshotKeys(client: QueryClient, keys: readonly QueryKey[]): Promise<() => void> {
  await Promise.all(keys.map((queryKey) => client.cancelQueries({ queryKey })));
  const saved = keys.map((queryKey) => [queryKey, client.getQueryData(queryKey)] as const);
  return () => {
    for (const [queryKey, data] of saved) client.setQueryData(queryKey, data);
  };
}

export function invalidateKeys(client: QueryClient, keys: readonly QueryKey[]): Promise<void[]> {
  return Promise.all(keys.map((queryKey) => client.invalidateQueries({ queryKey })));
}
