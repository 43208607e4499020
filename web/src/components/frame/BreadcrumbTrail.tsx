// The breadcrumb trail of the top bar: linked ancestors, the current page in bold (renamable in
// place when the page allows it) and its save state.
import { Fragment } from "react";
import { Link } from "react-router-dom";

import { LabeledTooltip } from "../primitives/Tooltip";
import { RENAME_HINT, RenamePencil } from "./RenamePencil";
import type { BreadcrumbSegment } from "./TopbarBreadcrumb";
import { useTitleEditing } from "./useTitleEditing";

const STATUS_TEXT = { saving: "Saving…", saved: "Saved", error: "Error" } as const;

function EditableCrumb({ label, onRename }: { label: string; onRename: (title: string) => void }) {
  const { editing, draft, start, inputProps } = useTitleEditing(label, onRename);
  if (editing) {
    return (
      <input
        {...inputProps}
        aria-label="Page title"
        className="rounded-[6px] bg-[var(--bg-hover)] outline-none"
        style={{
          width: `${Math.max(draft.length, 6)}ch`,
          minWidth: 60,
          fontSize: 14,
          fontWeight: 500,
          color: "var(--text-pri)",
          padding: "0 4px",
        }}
      />
    );
  }
  return (
    <LabeledTooltip label={RENAME_HINT}>
      <button
        type="button"
        onClick={start}
        aria-current="page"
        className="group inline-flex min-w-0 items-center gap-1 rounded-[6px] hover:bg-[var(--bg-hover)]"
        style={{ fontSize: 14, fontWeight: 500, color: "var(--text-pri)", padding: "0 4px" }}
      >
        <span className="truncate">{label}</span>
        <RenamePencil size={14} />
      </button>
    </LabeledTooltip>
  );
}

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
            ) : last && segment.editable && segment.onRename ? (
              <EditableCrumb label={segment.label} onRename={segment.onRename} />
            ) : (
              <span
                className="truncate"
                aria-current={last ? "page" : undefined}
                style={last ? { fontWeight: 600, color: "var(--text-pri)" } : undefined}
              >
                {segment.label}
              </span>
            )}
            {last && segment.status ? (
              <span style={{ fontSize: 12, color: segment.status === "error" ? "var(--text-destructive)" : "var(--text-ter)" }}>
                {STATUS_TEXT[segment.status]}
              </span>
            ) : null}
          </Fragment>
        );
      })}
    </nav>
  );
}
