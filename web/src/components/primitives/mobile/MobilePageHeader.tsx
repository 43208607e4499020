// The heading row of a page on the phone layout: title with a count pill, subtitle, actions.
import type { ReactNode } from "react";

export interface MobilePageHeaderProps {
  title?: ReactNode;
  count?: number;
  subtitle?: ReactNode;
  actions?: ReactNode;
}

export function MobilePageHeader({ title, count, subtitle, actions }: MobilePageHeaderProps) {
  return (
    <div className="flex items-center" style={{ gap: 8, minHeight: 36 }}>
      <div className="flex min-w-0 flex-1 flex-col" style={{ gap: 2 }}>
        {(title !== undefined || count !== undefined) && (
          <div className="flex min-w-0 items-center" style={{ gap: 8 }}>
            {title !== undefined && (
              <h2
                className="truncate"
                style={{ fontSize: 18, letterSpacing: "-0.005em", fontWeight: 600, color: "var(--text-pri)", lineHeight: 1.2 }}
              >
                {title}
              </h2>
            )}
            {count !== undefined && (
              <span
                className="inline-flex shrink-0 items-center justify-center rounded-full"
                style={{
                  minWidth: 22,
                  height: 20,
                  padding: "0 6px",
                  background: "hsl(var(--muted))",
                  border: "1px solid var(--border-sub, var(--border))",
                  color: "var(--text-sec)",
                  fontSize: 11,
                  letterSpacing: "0.022em",
                  fontWeight: 600,
                }}
              >
                {count}
              </span>
            )}
          </div>
        )}
        {subtitle !== undefined && (
          <div style={{ fontSize: 13, letterSpacing: "0.011em", color: "var(--text-ter)", lineHeight: 1.3 }}>{subtitle}</div>
        )}
      </div>
      {actions !== undefined && (
        <div className="flex shrink-0 items-center" style={{ gap: 8 }}>
          {actions}
        </div>
      )}
    </div>
  );
}
