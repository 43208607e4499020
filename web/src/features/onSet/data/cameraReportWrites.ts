// What every camera-report write shares: the offline acknowledgement, failure toasts, and the
// guard that lets one creation or addition run at a time.
import { useRef } from "react";
import { toast } from "sonner";

import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { OfflineEnqueueError } from "@/lib/offline/writeQueue";

export const SAVED_OFFLINE = "Saved offline. It will sync when you're back online";
// Edits, additions and deletions take the offline path themselves, so they run whatever the
// browser reports; creating and duplicating reports wait for the network like queries do.
export const ANY_NETWORK = { networkMode: "always" } as const;

export const acknowledgeOffline = () => toast.info(SAVED_OFFLINE);

/** A second submission while the first runs; it only blocks the double tap and is never shown. */
export class AlreadyRunning extends Error {
  constructor(message: string) {
    super(message);
    this.name = "AlreadyRunning";
  }
}

/** The failure toast of a write; the offline queue reports its own failures. */
export function failureToast(title: string) {
  return (error: unknown) => {
    if (error instanceof AlreadyRunning || error instanceof OfflineEnqueueError) return;
    toast.error(title, { description: writeErrorCopy(error) });
  };
}

/** Runs one call at a time; a call made while one runs fails with AlreadyRunning(message). */
export function useSingleFlight(message: string) {
  const running = useRef(false);
  return async <T>(work: () => Promise<T>): Promise<T> => {
    if (running.current) throw new AlreadyRunning(message);
    running.current = true;
    try {
      return await work();
    } finally {
      running.current = false;
    }
  };
}

export function requireValue<T>(value: T | null | undefined, message: string): T {
  if (value === null || value === undefined || value === "") throw new Error(message);
  return value;
}
