// The small bar at the page's bottom right: how the last save stands, the words and pages.
import { plural } from "@/lib/util/plural";
import { Icon } from "@/components/icons/Icon";

export type SaveState = { kind: "error"; message: string | null } | { kind: "saving" } | { kind: "saved" } | { kind: "idle" };

export interface StatusBarProps {
  save: SaveState;
  words: number | null;
  pages: number;
}

function SaveStatus({ save }: { save: SaveState }) {
  if (save.kind === "error") {
    return (
      <span className="flex items-center gap-1 text-destructive">
        <Icon name="circle-alert" size="xs" />
        {save.message || "Save failed"}
      </span>
    );
  }
  if (save.kind === "saving") {
    return (
      <span className="flex items-center gap-1">
        <span className="size-3 animate-spin rounded-full border border-current border-t-transparent" aria-hidden="true" />
        Saving…
      </span>
    );
  }
  if (save.kind === "saved") {
    return (
      <span className="flex items-center gap-1">
        <Icon name="check" size="xs" />
        Saved
      </span>
    );
  }
  return null;
}

export function StatusBar({ save, words, pages }: StatusBarProps) {
  return (
    <div
      data-testid="script-status-bar"
      className="pointer-events-none flex items-center gap-3 rounded-full border bg-background/90 px-3 py-1 text-xs text-muted-foreground shadow-sm"
    >
      <SaveStatus save={save} />
      {words !== null ? <span>{plural(words, "word")}</span> : null}
      <span data-testid="script-page-count">{plural(pages, "page")}</span>
    </div>
  );
}
