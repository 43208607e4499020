// The markup's legend while the editor is open: its entries, the active one (whose pen the draw
// tool takes), keys 1 to 8 to switch pens, and the save 600 ms after the last change (and once
// after opening, so an opened document always carries its legend).
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { DefaultColorStyle, type Editor } from "tldraw";

import { mergeDocumentContent } from "../../data/markup/markupContent";
import { legendKeyIndex, nearestCanvasColor, newLegendEntry, readLegend, type LegendEntry } from "../../model/markup/markupLegend";

const SAVE_DELAY_MS = 600;

function typingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.tagName === "INPUT" || target.tagName === "TEXTAREA";
}

export function useMarkupLegend(editor: Editor | null, documentId: string, content: unknown, writable: boolean) {
  const [entries, setEntries] = useState<LegendEntry[]>(() => readLegend(content));
  const [activeId, setActiveId] = useState<string | null>(() => entries[0]?.id ?? null);

  const penFor = useCallback(
    (entry: LegendEntry) => editor?.setStyleForNextShapes(DefaultColorStyle, nearestCanvasColor(entry.color)),
    [editor],
  );

  const activate = useCallback(
    (entry: LegendEntry) => {
      setActiveId(entry.id);
      if (!editor) return;
      editor.setCurrentTool("draw");
      penFor(entry);
    },
    [editor, penFor],
  );

  // The first entry's pen at open; later choices are the user's.
  const opening = useRef(entries[0]);
  useEffect(() => {
    if (writable && opening.current) penFor(opening.current);
  }, [writable, penFor]);

  useEffect(() => {
    if (!writable) return;
    const timer = setTimeout(() => {
      mergeDocumentContent(documentId, { legend: entries }).catch((error: unknown) => {
        console.error("[TldrawMarkupEditor] legend save", error);
        toast.error("Could not save the legend.");
      });
    }, SAVE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [documentId, entries, writable]);

  useEffect(() => {
    if (!writable) return;
    const onKey = (event: KeyboardEvent) => {
      if (typingTarget(event.target)) return;
      const index = legendKeyIndex(event);
      const entry = index === null ? undefined : entries[index];
      if (!entry) return;
      event.preventDefault();
      event.stopPropagation();
      activate(entry);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [writable, entries, activate]);

  const update = (id: string, patch: Partial<LegendEntry>) => {
    setEntries((current) => current.map((entry) => (entry.id === id ? { ...entry, ...patch } : entry)));
    if (id === activeId && patch.color) penFor({ id, label: "", shortcut: "", color: patch.color });
  };
  const remove = (id: string) => setEntries((current) => current.filter((entry) => entry.id !== id));
  const add = () => setEntries((current) => [...current, newLegendEntry(current, Date.now(), Math.random)]);

  return { entries, activeId, activate, update, remove, add };
}

export type MarkupLegend = ReturnType<typeof useMarkupLegend>;
