// The bordered surface the console's sections sit on.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";

export function AdminCard({ className, children }: { className?: string; children?: ReactNode }) {
  return (
    <section
      className={cn("rounded-xl border p-4", className)}
      style={{ background: "var(--bg-surface)", borderColor: "var(--border-sub)" }}
    >
      {children}
    </section>
  );
}
