// Error toasts shown once per failure: a write's own handler reports it, and a flow that awaited
// the write and fails with the same error does not report it again.
import { toast } from "sonner";

const reported = new WeakSet<object>();

export function reportError(error: unknown, fallback: string): void {
  if (typeof error === "object" && error !== null) {
    if (reported.has(error)) return;
    reported.add(error);
  }
  const message = (error as { message?: unknown } | null)?.message;
  toast.error(typeof message === "string" && message ? message : fallback);
}
