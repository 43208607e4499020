// The console's turning ring: named "Loading" where it stands alone, hidden beside a text that says
// what loads.
import { cn } from "@/lib/util/cn";

export function AdminSpinner({ className, labelled = false }: { className: string; labelled?: boolean }) {
  const ring = cn(className, "animate-spin rounded-full border-2 border-current border-t-transparent");
  return labelled ? <span className={ring} aria-label="Loading" /> : <span className={ring} aria-hidden />;
}
