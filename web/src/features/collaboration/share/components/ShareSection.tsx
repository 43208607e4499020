// A collapsible section of a public share page. Without a say from the page it starts closed on
// phone-width windows, where the sections would otherwise fill several screens.
import { useId, useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

const PHONE_WIDTH_QUERY = "(max-width: 639px)";

function startsOpen(defaultOpen: boolean | undefined): boolean {
  if (defaultOpen !== undefined) return defaultOpen;
  try {
    return !window.matchMedia(PHONE_WIDTH_QUERY).matches;
  } catch {
    return true;
  }
}

export interface ShareSectionProps {
  header: ReactNode;
  meta?: ReactNode;
  defaultOpen?: boolean;
  children: ReactNode;
  className?: string;
  headerClassName?: string;
}

export function ShareSection({ header, meta, defaultOpen, children, className, headerClassName }: ShareSectionProps) {
  const [open, setOpen] = useState(() => startsOpen(defaultOpen));
  const bodyId = useId();
  return (
    <section className={className}>
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => setOpen((value) => !value)}
        className={cn("flex w-full items-center justify-between", headerClassName)}
        style={{ gap: 8, padding: "8px 0", textAlign: "start" }}
      >
        <span className="min-w-0">{header}</span>
        <span className="flex items-center" style={{ gap: 8, color: "var(--text-ter)" }}>
          {meta}
          <span style={{ display: "inline-flex", transition: "transform 150ms", transform: open ? "rotate(180deg)" : "none" }}>
            <Icon name="chevron-down" size="sm" />
          </span>
        </span>
      </button>
      {open ? <div id={bodyId}>{children}</div> : null}
    </section>
  );
}
