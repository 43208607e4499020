// Pieces both palettes draw: the loading rows, the recent-query group and the footer hints.
import type { ReactNode } from "react";

import { CommandGroup, CommandItem } from "@/components/ui/command";
import { Icon } from "@/components/icons/Icon";
import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import { firstEntryFor } from "../../shortcuts/shortcutRegistry";

export function PaletteLoadingRows() {
  return (
    <div aria-busy="true" aria-label="Searching" className="flex flex-col gap-1 p-2">
      {[0, 1, 2].map((row) => (
        <div key={row} className="h-8 animate-pulse rounded-md bg-muted" />
      ))}
    </div>
  );
}

export function RecentQueriesGroup({
  queries,
  onPick,
  onClear,
}: {
  queries: readonly string[];
  onPick: (query: string) => void;
  onClear: () => void;
}) {
  if (queries.length === 0) return null;
  return (
    <CommandGroup heading="Recent">
      {queries.map((query) => (
        <CommandItem key={query} value={`recent:${query}`} onSelect={() => onPick(query)}>
          <Icon name="history" size="sm" />
          <span className="truncate">{query}</span>
        </CommandItem>
      ))}
      <CommandItem value="recent:clear" onSelect={onClear} className="text-muted-foreground">
        <Icon name="x" size="sm" />
        Clear recent searches
      </CommandItem>
    </CommandGroup>
  );
}

function Hint({ keys, label, className }: { keys: ReactNode; label: string; className?: string }) {
  return (
    <span className={className ?? "inline-flex items-center gap-1"}>
      <kbd className="inline-flex items-center rounded border px-1 font-mono">{keys}</kbd>
      {label}
    </span>
  );
}

const newTabEntry = firstEntryFor("palette-open-new-tab");

export function PaletteFooter({ newTab }: { newTab: boolean }) {
  return (
    <div className="flex items-center gap-3 border-t px-3 py-1.5 text-caption text-muted-foreground">
      <Hint keys={<Icon name="corner-down-left" size="xs" />} label="open" />
      {newTab && newTabEntry ? <Hint keys={formatShortcut(newTabEntry)} label="new tab" /> : null}
      <Hint keys="esc" label="close" className={newTab ? "hidden items-center gap-1 md:inline-flex" : undefined} />
    </div>
  );
}
