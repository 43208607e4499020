// The read-only plain-text view of a script beside the shot list: one row per element of the
// script, counted as the script page counts them, with linked rows marked and, in link mode, a click picking an element.
import { forwardRef, useImperativeHandle, useLayoutEffect, useRef, useState, type MouseEvent } from "react";

import { cn } from "@/lib/util/cn";
import type { ScriptBlock, ScriptBlockType } from "../model/parseFountain";
import { elementText, stableElements } from "../model/stableElements";

export interface ScriptEditorCoreHandle {
  scrollToElementIndex: (index: number) => void;
  getElementText: (start: number, end: number) => string;
}

export interface ScriptEditorCoreProps {
  value: string;
  linkMode?: boolean;
  linkModePrompt?: string;
  linkHighlightRange?: { start: number; end: number } | null;
  onElementPick?: (index: number) => void;
  linkedElementIndices?: ReadonlySet<number>;
  onElementHover?: (index: number | null, rect: DOMRect | null) => void;
}

const TAGS: Partial<Record<ScriptBlockType, string>> = {
  "scene-heading": "SH",
  action: "ACT",
  character: "CHAR",
  parenthetical: "PAR",
  dialogue: "DIA",
};

const TYPE_CLASS: Record<ScriptBlockType, string> = {
  "scene-heading": "uppercase font-bold",
  action: "",
  character: "uppercase font-bold ml-[25%] w-1/2",
  parenthetical: "ml-[18%] w-[30%]",
  dialogue: "ml-[15%] w-[60%]",
  transition: "uppercase font-bold ml-auto w-[30%] text-right",
};

interface Box {
  top: number;
  height: number;
}

export const ScriptEditorCore = forwardRef<ScriptEditorCoreHandle, ScriptEditorCoreProps>(function ScriptEditorCore(
  { value, linkMode = false, linkModePrompt, linkHighlightRange, onElementPick, linkedElementIndices, onElementHover },
  ref,
) {
  const seen = useRef<{ text: string; blocks: ScriptBlock[] } | null>(null);
  if (!seen.current || seen.current.text !== value) {
    seen.current = { text: value, blocks: stableElements(value, seen.current?.blocks ?? []) };
  }
  const blocks = seen.current.blocks;
  const rows = useRef<(HTMLDivElement | null)[]>([]);
  const page = useRef<HTMLDivElement>(null);
  const [highlights, setHighlights] = useState<Box[]>([]);

  useImperativeHandle(
    ref,
    () => ({
      scrollToElementIndex: (index) => rows.current[index]?.scrollIntoView({ behavior: "smooth", block: "start" }),
      getElementText: (start, end) => elementText(seen.current?.blocks ?? [], start, end),
    }),
    [],
  );

  const start = linkHighlightRange?.start;
  const end = linkHighlightRange?.end;
  useLayoutEffect(() => {
    if (!linkMode || start === undefined || end === undefined) {
      setHighlights([]);
      return;
    }
    const boxes: Box[] = [];
    for (let index = Math.min(start, end); index <= Math.max(start, end); index += 1) {
      const row = rows.current[index];
      if (row) boxes.push({ top: row.offsetTop, height: row.offsetHeight });
    }
    setHighlights(boxes);
  }, [linkMode, start, end, blocks]);

  const pick = (event: MouseEvent<HTMLDivElement>) => {
    const y = event.clientY;
    const index = rows.current.findIndex((row) => {
      const rect = row?.getBoundingClientRect();
      return rect !== undefined && y >= rect.top && y <= rect.bottom;
    });
    if (index >= 0) onElementPick?.(index);
  };

  const empty = value.trim() === "";
  return (
    <div className="flex h-full flex-col">
      <div className="relative flex h-6 shrink-0 items-center border-b border-[var(--border-subtle)] px-4 text-[10px] font-semibold tracking-wide text-[var(--text-tertiary)]">
        <span className="absolute left-[0%]">SCENE</span>
        <span className="absolute left-[15%]">DIA</span>
        <span className="absolute left-[25%]">CHAR</span>
        <span className="absolute right-4">TRANS</span>
      </div>
      <div ref={page} className="relative flex-1 overflow-y-auto px-4 py-3 font-mono text-sm">
        {linkMode && (
          <div className="sticky top-0 z-20 mb-2 flex items-center gap-2 rounded bg-[var(--bg-elevated)] px-3 py-1.5 text-xs">
            <span className="h-2 w-2 animate-pulse rounded-full bg-[var(--accent)]" />
            <span>{linkModePrompt}</span>
          </div>
        )}
        {empty && !linkMode ? (
          <div className="flex h-full flex-col items-center justify-center text-center text-[var(--text-secondary)]">
            <p>No script content yet</p>
            <p className="text-xs">Write your screenplay on the Script page</p>
          </div>
        ) : (
          blocks.map((block, index) => {
            const linked = linkedElementIndices?.has(index) ?? false;
            return (
              <div
                key={block.id}
                ref={(row) => {
                  rows.current[index] = row;
                }}
                data-element-index={index}
                className={cn(
                  "group relative flex min-h-[1.5em] py-0.5",
                  linked && "border-l-2 border-[var(--accent)] bg-[var(--bg-active)] pl-1",
                )}
                onMouseEnter={linked ? (event) => onElementHover?.(index, event.currentTarget.getBoundingClientRect()) : undefined}
                onMouseLeave={linked ? () => onElementHover?.(null, null) : undefined}
              >
                <span className="absolute -left-3 hidden -translate-x-full text-[9px] text-[var(--text-tertiary)] group-hover:inline">
                  {TAGS[block.type] ?? "TRN"}
                </span>
                <span className={cn("whitespace-pre-wrap break-words", TYPE_CLASS[block.type])}>{block.content}</span>
              </div>
            );
          })
        )}
        {highlights.map((box, i) => (
          <div
            key={i}
            aria-hidden
            className="pointer-events-none absolute left-2 right-2 rounded bg-[var(--bg-active)] ring-1 ring-[var(--accent)]"
            style={{ top: box.top, height: box.height }}
          />
        ))}
        {linkMode && <div data-testid="script-link-layer" className="absolute inset-0 z-10 cursor-crosshair" onClick={pick} />}
      </div>
    </div>
  );
});
