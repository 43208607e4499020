// One card of the published call-sheet view: an icon and an upper-case title over its content.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

export interface ViewSectionProps {
  icon: string;
  title: string;
  className?: string;
  children: ReactNode;
}

export function ViewSection({ icon, title, className, children }: ViewSectionProps) {
  return (
    <section className={cn("rounded-xl border border-[var(--border)] bg-[var(--bg-elevated,var(--bg-body))] p-4 sm:p-5", className)}>
      <h2 className="mb-3 flex items-center gap-2 text-xs font-semibold uppercase tracking-wider text-[var(--text-sec)]">
        <Icon name={icon} size="sm" />
        {title}
      </h2>
      {children}
    </section>
  );
}
