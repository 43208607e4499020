// The left panel of the utility pages (contacts, gear packages): a titled header with a count, a
// scrolling list of entries and an optional footer row.
import type { KeyboardEvent, MouseEvent, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Button } from "../Button/Button";

export interface UtilitySidebarProps {
  icon: ReactNode;
  title: string;
  count: number;
  footer?: ReactNode;
  children?: ReactNode;
}

export function UtilitySidebar({ icon, title, count, footer, children }: UtilitySidebarProps) {
  return (
    <aside className="flex h-full shrink-0 flex-col" style={{ width: 268, borderRight: "1px solid var(--border)" }} aria-label={title}>
      <header className="flex items-center gap-2 px-3" style={{ height: 48 }}>
        <span
          className="inline-flex items-center gap-2 rounded-full px-2.5 py-1 text-sm font-semibold"
          style={{ background: "var(--bg-hover)", color: "var(--text-pri)" }}
        >
          {icon}
          {title}
          <span className="tabular-nums" style={{ color: "var(--text-ter)" }}>
            {count}
          </span>
        </span>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto" style={{ padding: 8 }}>
        {children}
      </div>
      {footer ? (
        <div className="flex items-center gap-2 px-2 py-2" style={{ borderTop: "1px solid var(--border)" }}>
          {footer}
        </div>
      ) : null}
    </aside>
  );
}

export interface UtilitySidebarItemProps {
  active: boolean;
  onSelect: () => void;
  ariaLabel: string;
  icon?: ReactNode;
  label: string;
  sublabel?: ReactNode;
  trailing?: ReactNode;
}

export function UtilitySidebarItem({ active, onSelect, ariaLabel, icon, label, sublabel, trailing }: UtilitySidebarItemProps) {
  const keyed = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    onSelect();
  };
  // A click inside the trailing menu belongs to the menu.
  const stop = (event: MouseEvent) => event.stopPropagation();
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={ariaLabel}
      aria-current={active ? "true" : undefined}
      onClick={onSelect}
      onKeyDown={keyed}
      className="group relative flex cursor-pointer items-center gap-2 rounded-md px-2.5 py-1.5 outline-none focus-visible:ring-2"
      style={
        active
          ? {
              background: "color-mix(in srgb, var(--accent) 10%, transparent)",
              boxShadow: "inset 0 0 0 1px color-mix(in srgb, var(--accent) 30%, transparent)",
            }
          : undefined
      }
    >
      {active ? (
        <span aria-hidden className="absolute bottom-1.5 left-0 top-1.5 rounded-full" style={{ width: 2, background: "var(--accent)" }} />
      ) : null}
      {icon ? <span className="inline-flex shrink-0 text-[var(--text-sec)]">{icon}</span> : null}
      <span className="min-w-0 flex-1 truncate text-sm font-semibold text-[var(--text-pri)]">{label}</span>
      {sublabel !== undefined ? <span className="shrink-0 text-xs tabular-nums text-[var(--text-ter)]">{sublabel}</span> : null}
      {trailing ? (
        <span className="shrink-0" onClick={stop} onKeyDown={(event) => event.stopPropagation()}>
          {trailing}
        </span>
      ) : null}
    </div>
  );
}

export interface UtilityEmptyStateProps {
  icon: ReactNode;
  title: string;
  helper: string;
  ctaLabel: string;
  onCta: () => void;
  className?: string;
}

export function UtilityEmptyState({ icon, title, helper, ctaLabel, onCta, className }: UtilityEmptyStateProps) {
  return (
    <div
      className={cn("mx-auto flex flex-col items-center gap-3 rounded-lg p-8 text-center", className)}
      style={{ maxWidth: 360, border: "1px solid var(--border)" }}
    >
      <span className="inline-flex items-center justify-center rounded-lg" style={{ width: 48, height: 48, background: "var(--bg-hover)" }}>
        {icon}
      </span>
      <p className="m-0 font-semibold text-[var(--text-pri)]">{title}</p>
      <p className="m-0 text-sm text-[var(--text-ter)]">{helper}</p>
      <Button variant="primary" size="sm" onClick={onCta}>
        {ctaLabel}
      </Button>
    </div>
  );
}
