// An editor page's title in the top bar, renamed in place, and the bar that leads back from the
// editor. Keys typed into the title stay in it, so the page's shortcuts stay quiet meanwhile.
import { Button } from "../primitives/Button";
import { Icon } from "../icons/Icon";
import { LabeledTooltip } from "../primitives/Tooltip";
import { RENAME_HINT, RenamePencil } from "./RenamePencil";
import { useTitleEditing } from "./useTitleEditing";

const MAX_WIDTH = 320;

export interface DocumentTitleProps {
  title: string;
  onRename?: (title: string) => void;
}

export function DocumentTitle({ title, onRename }: DocumentTitleProps) {
  const { editing, draft, start, inputProps } = useTitleEditing(title, onRename, { isolateKeys: true });

  if (editing) {
    return (
      <input
        {...inputProps}
        aria-label="Document title"
        className="rounded-[6px] bg-[var(--bg-hover)] outline-none"
        style={{
          width: `${Math.max(draft.length, 8)}ch`,
          minWidth: 80,
          maxWidth: MAX_WIDTH,
          padding: "2px 6px",
          fontSize: 14,
          color: "var(--text-pri)",
        }}
      />
    );
  }

  const look = { maxWidth: MAX_WIDTH, padding: "2px 6px", borderRadius: 6, fontSize: 14, color: "var(--text-pri)" };
  if (!onRename) {
    return (
      <span className="inline-flex min-w-0 items-center truncate" style={look}>
        {title}
      </span>
    );
  }
  return (
    <LabeledTooltip label={RENAME_HINT}>
      <button
        type="button"
        aria-label={`Rename document: ${title}`}
        onClick={start}
        className="group inline-flex min-w-0 items-center gap-1 hover:bg-[var(--bg-hover)]"
        style={look}
      >
        <span className="truncate">{title}</span>
        <RenamePencil size={13} />
      </button>
    </LabeledTooltip>
  );
}

export interface DocumentTitleBarProps {
  onBack: () => void;
  title?: string;
  onRename?: (title: string) => void;
}

export function DocumentTitleBar({ onBack, title, onRename }: DocumentTitleBarProps) {
  return (
    <div className="flex min-w-0 items-center" style={{ gap: 6 }}>
      <Button variant="ghost" size="chip" leadingIcon={<Icon name="chevron-left" size="sm" />} onClick={onBack}>
        Back
      </Button>
      {title !== undefined ? <DocumentTitle title={title} onRename={onRename} /> : null}
    </div>
  );
}
