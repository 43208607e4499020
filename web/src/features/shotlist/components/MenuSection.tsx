// A collapsible section of a toolbar panel: a row with a chevron that turns while the section is
// the open one. Only the open section shows its content; the panel keeps at most one open.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

export function MenuSection({
  sectionKey,
  activeKey,
  onToggle,
  label,
  trailing,
  children,
}: {
  sectionKey: string;
  activeKey: string | null;
  onToggle: (key: string) => void;
  label: string;
  trailing?: ReactNode;
  children: ReactNode;
}) {
  const open = activeKey === sectionKey;
  const bodyId = `menu-section-${sectionKey}`;
  return (
    <section className="flex flex-col gap-2">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => onToggle(sectionKey)}
        className="flex h-8 items-center gap-2 rounded-md px-2 text-left text-sm hover:bg-muted"
      >
        <Icon name="chevron-right" size="sm" className={cn("transition-transform duration-200", open && "rotate-90")} />
        <span className="flex-1">{label}</span>
        {trailing}
      </button>
      {open ? (
        <div id={bodyId} className="pl-2">
          {children}
        </div>
      ) : null}
    </section>
  );
}

/** At most one open section: opening one closes the other, clicking the open one closes it. */
export const nextOpenSection = (current: string | null, clicked: string): string | null => (current === clicked ? null : clicked);
