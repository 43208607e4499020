// The owner or address suggestions under a gear form field: values used in this project, then
// values saved on the account; rows can be hidden from the project or removed from the account.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { recallSections, SAVED_ROWS_FOLDED, type RecallRow } from "../model/recallRows";

export interface RecallPopoverProps {
  open: boolean;
  loading: boolean;
  projectRows: readonly RecallRow[];
  personalRows: readonly RecallRow[];
  query: string;
  loadingLabel: string;
  emptyBody: string;
  /** The confirmation of removing a saved row, e.g. "Remove from your saved owners?". */
  confirmPrompt: string;
  itemNounPlural: string;
  itemNounSingular: string;
  onChoose: (row: RecallRow) => void;
  onForget: (row: RecallRow) => void;
  onDismiss: (row: RecallRow) => void;
  width: "owner" | "address";
}

function hidePrompt(row: RecallRow, noun: string) {
  const count = row.projectItemCount;
  return `Hide from this project's suggestions? ${count} item${count === 1 ? "" : "s"} keep${count === 1 ? "s" : ""} this ${noun}.`;
}

export function RecallPopover({
  open,
  loading,
  projectRows,
  personalRows,
  query,
  loadingLabel,
  emptyBody,
  confirmPrompt,
  itemNounPlural,
  itemNounSingular,
  onChoose,
  onForget,
  onDismiss,
  width,
}: RecallPopoverProps) {
  const [armed, setArmed] = useState<string | null>(null);
  const [expanded, setExpanded] = useState(false);
  const confirmRef = useRef<HTMLButtonElement>(null);
  useEffect(() => setArmed(null), [query, open]);
  useEffect(() => {
    if (!open) setExpanded(false);
  }, [open]);
  useEffect(() => {
    if (armed) confirmRef.current?.focus();
  }, [armed]);
  if (!open) return null;

  const sections = recallSections(projectRows, personalRows, query, expanded);
  const nothingAtAll = projectRows.length === 0 && personalRows.length === 0;
  const frame = cn(
    "absolute left-0 top-[calc(100%+4px)] z-50 w-full max-h-[300px] overflow-y-auto rounded-md border border-[var(--border-sub)] bg-[var(--bg-elevated,var(--bg-pri))] p-1 shadow-lg",
    width === "owner" ? "md:w-[340px]" : "md:w-[420px]",
  );
  // A press inside must not blur the field into closing the list.
  const keepFocus = (event: React.MouseEvent) => event.preventDefault();

  if (loading) {
    return (
      <div className={frame} onMouseDown={keepFocus} role="status">
        <p className="px-2 py-1.5 text-[12px] text-[var(--text-ter)]">{loadingLabel}</p>
      </div>
    );
  }
  if (nothingAtAll && !query.trim()) {
    return (
      <div className={frame} onMouseDown={keepFocus}>
        <p className="px-2 pt-1.5 text-[13px] font-medium">Nothing saved yet</p>
        <p className="px-2 pb-1.5 text-[12px] text-[var(--text-ter)]">{emptyBody}</p>
      </div>
    );
  }
  if (sections.project.length === 0 && sections.saved.length === 0) return null;

  const renderRow = (row: RecallRow) => {
    const isArmed = armed === row.key;
    const removing = row.deletable;
    const prompt = removing ? confirmPrompt : hidePrompt(row, itemNounSingular);
    return (
      <li key={row.key} className="group flex items-center gap-1 rounded hover:bg-[var(--bg-hover)]">
        <button type="button" className="min-w-0 flex-1 px-2 py-1.5 text-left" onClick={() => onChoose(row)}>
          <span className="block truncate text-[13px]">{row.value}</span>
          {isArmed ? (
            <span className="block truncate text-[12px] text-[var(--danger)]">{prompt}</span>
          ) : row.secondary ? (
            <span className="block truncate text-[12px] text-[var(--text-ter)]">{row.secondary}</span>
          ) : null}
        </button>
        {isArmed ? (
          <button
            ref={confirmRef}
            type="button"
            aria-label={`${removing ? "Confirm removing" : "Confirm hiding"} ${row.value}`}
            className="mr-1 rounded bg-[var(--danger)] px-2 py-1 text-[12px] text-white"
            onClick={() => {
              setArmed(null);
              if (removing) onForget(row);
              else onDismiss(row);
            }}
          >
            {removing ? "Delete" : "Hide"}
          </button>
        ) : (
          <button
            type="button"
            aria-label={
              removing ? `Remove ${row.value} from your saved ${itemNounPlural}` : `Hide ${row.value} from this project's suggestions`
            }
            className="mr-1 rounded p-1 text-[var(--text-ter)] hover:text-[var(--danger)] md:opacity-0 md:group-hover:opacity-100 md:focus:opacity-100"
            onClick={() => setArmed(row.key)}
          >
            <Icon name="trash-2" size="sm" />
          </button>
        )}
      </li>
    );
  };

  return (
    <div className={frame} onMouseDown={keepFocus} role="listbox" aria-label={`Suggested ${itemNounPlural}`}>
      {sections.project.length > 0 ? (
        <section>
          <h4 className="px-2 pt-1 text-[11px] font-medium uppercase text-[var(--text-ter)]">Used in this project</h4>
          <ul>{sections.project.map(renderRow)}</ul>
        </section>
      ) : null}
      {sections.project.length > 0 && sections.saved.length > 0 ? <hr className="my-1 border-[var(--border-sub)]" /> : null}
      {sections.saved.length > 0 ? (
        <section>
          <h4 className="px-2 pt-1 text-[11px] font-medium uppercase text-[var(--text-ter)]">Saved on your account</h4>
          <ul>{sections.saved.map(renderRow)}</ul>
          {sections.savedTotal > SAVED_ROWS_FOLDED ? (
            <button type="button" className="px-2 py-1 text-[12px] text-[var(--text-link)]" onClick={() => setExpanded(!expanded)}>
              {expanded ? "Show fewer" : `${sections.hiddenSaved} more`}
            </button>
          ) : null}
        </section>
      ) : null}
    </div>
  );
}
