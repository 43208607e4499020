// The small upper-case label above a group of settings or fields.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";

export function SectionLabel({ className, children }: { className?: string; children?: ReactNode }) {
  return <p className={cn("text-overline font-medium uppercase text-muted-foreground", className)}>{children}</p>;
}
