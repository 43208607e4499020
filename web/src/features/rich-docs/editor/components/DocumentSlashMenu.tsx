// The slash menu's list: the entries under their group labels, each with its icon and title, a
// check on the entry of the block the cursor is in, and the highlighted entry kept in view and
// announced to assistive technology through the editor's active descendant.
import { flip, offset, shift, size } from "@floating-ui/react";
import { useBlockNoteEditor, type SuggestionMenuProps } from "@blocknote/react";
import Check from "lucide-react/icons/check";
import { useEffect } from "react";

import { createsBlockLike } from "../model/slashEntryBlocks";
import type { SlashEntry } from "./slashMenuItems";

const MARGIN = 8;
const WIDTH = 149;
const MAX_HEIGHT = 653.87;

export const optionId = (key: string) => `rk-document-command-option-${encodeURIComponent(key)}`;

/** Below the slash from its left, flipping above when needed, inside the window. */
export const SLASH_MENU_PLACEMENT = {
  useFloatingOptions: {
    placement: "bottom-start" as const,
    middleware: [
      offset(MARGIN),
      flip({ padding: MARGIN }),
      shift({ padding: MARGIN }),
      size({
        padding: MARGIN,
        apply({ elements, availableHeight, availableWidth }) {
          elements.floating.style.maxHeight = `${Math.max(0, Math.min(MAX_HEIGHT, availableHeight))}px`;
          elements.floating.style.maxWidth = `${Math.max(0, Math.min(WIDTH, availableWidth))}px`;
        },
      }),
    ],
  },
};

export function DocumentSlashMenu({ items, loadingState, selectedIndex, onItemClick }: SuggestionMenuProps<SlashEntry>) {
  const editor = useBlockNoteEditor();
  const current = editor.getTextCursorPosition().block as { type: string; props?: Record<string, unknown> };
  const highlighted = selectedIndex === undefined ? undefined : items[selectedIndex];

  useEffect(() => {
    const element = editor.domElement;
    if (!highlighted || !element) return;
    const id = optionId(highlighted.key);
    document.getElementById(id)?.scrollIntoView({ block: "nearest" });
    element.setAttribute("aria-activedescendant", id);
    return () => element.removeAttribute("aria-activedescendant");
  }, [editor, highlighted]);

  const groups: { label: string; entries: SlashEntry[] }[] = [];
  for (const entry of items) {
    const label = entry.group ?? "";
    const last = groups.at(-1);
    if (last?.label === label) last.entries.push(entry);
    else groups.push({ label, entries: [entry] });
  }

  return (
    <div
      role="listbox"
      aria-label="Insert block"
      className="rk-floating rk-slash-menu flex w-[149px] max-w-[calc(100vw-16px)] flex-col overflow-y-auto rounded-[18px] p-1 text-sm"
      style={{ maxHeight: MAX_HEIGHT }}
    >
      {items.length === 0 && (
        <p role="status" className="px-2 py-1.5 text-[#f6f3ef]/70">
          {loadingState === "loaded" ? "No commands found" : "Loading commands"}
        </p>
      )}
      {groups.map((group) => (
        <div key={group.label} role="group" aria-label={group.label} className="flex flex-col">
          <p aria-hidden className="px-2 pb-0.5 pt-1.5 text-[11px] font-semibold uppercase tracking-wide text-[#f6f3ef]/60">
            {group.label}
          </p>
          {group.entries.map((entry) => {
            const isCurrent = createsBlockLike(entry.key, current);
            return (
              <div
                key={entry.key}
                id={optionId(entry.key)}
                role="option"
                aria-selected={entry === highlighted}
                className="flex cursor-pointer items-center gap-2 rounded-[10px] px-2 py-1.5 aria-selected:bg-white/15"
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => onItemClick?.(entry)}
              >
                <span aria-hidden className="flex h-5 w-5 shrink-0 items-center justify-center">
                  {entry.icon}
                </span>
                <span className="min-w-0 flex-1 truncate">{entry.title}</span>
                {isCurrent && (
                  <span className="flex items-center">
                    <Check size={14} aria-hidden />
                    <span className="sr-only">Current block</span>
                  </span>
                )}
              </div>
            );
          })}
        </div>
      ))}
    </div>
  );
}
