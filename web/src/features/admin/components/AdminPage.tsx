// The frame of every console page: heading, optional description and actions, the body and an
// optional footer line.
import type { ReactNode } from "react";

export interface AdminPageProps {
  title: ReactNode;
  description?: ReactNode;
  actions?: ReactNode;
  footer?: ReactNode;
  children?: ReactNode;
}

export function AdminPage({ title, description, actions, footer, children }: AdminPageProps) {
  return (
    <div className="flex w-full flex-col gap-6">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0">
          <h1 className="text-[24px] font-semibold" style={{ color: "var(--text-pri)" }}>
            {title}
          </h1>
          {description && (
            <p className="mt-1 text-sm" style={{ color: "var(--text-sec)" }}>
              {description}
            </p>
          )}
        </div>
        {actions && <div className="flex flex-wrap items-center justify-end gap-2">{actions}</div>}
      </header>
      {children}
      {footer ? (
        <p className="text-right text-xs" style={{ color: "var(--text-ter)" }}>
          {footer}
        </p>
      ) : null}
    </div>
  );
}
