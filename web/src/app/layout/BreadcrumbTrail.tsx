// The breadcrumb trail of the top bar: linked ancestors, the current page in bold and its save state.
import { Fragment } from "react";
import { Link } from "react-router-dom";

import type { BreadcrumbSegment } from "./TopbarBreadcrumb";

const STATUS_TEXT = { saving: "Saving…", saved: "Saved", error: "Error" } as const;

export function BreadcrumbTrail({ segments }: { segments: readonly BreadcrumbSegment[] }) {
  return (
    <nav aria-label="Breadcrumb" className="flex min-w-0 items-center" style={{ gap: 6, fontSize: 14 }}>
      {segments.map((segment, index) => {
        const last = index === segments.length - 1;
        return (
          <Fragment key={`${index}-${segment.label}`}>
            {index > 0 ? <span style={{ color: "var(--text-ter)" }}>/</span> : null}
            {segment.href && !last ? (
              <Link to={segment.href} className="truncate hover:text-[var(--text-pri)]" style={{ maxWidth: 160, color: "var(--text-sec)" }}>
                {segment.label}
              </Link>
            ) : (
              <span className="truncate" aria-current={last ? "page" : undefined} style={last ? { fontWeight: 600, color: "var(--text-pri)" } : undefined}>
                {segment.label}
              </span>
            )}
            {last && segment.status ? (
              <span style={{ fontSize: 12, color: segment.status === "error" ? "var(--text-destructive)" : "var(--text-ter)" }}>{STATUS_TEXT[segment.status]}</span>
            ) : null}
          </Fragment>
        );
      })}
    </nav>
  );
}
