// The toolbar over a selection: bold, italic and underline while the script is editable, and the
// page's comment and shot actions where they are offered. Alt+arrows reach it from the keyboard.
import type { Editor } from "@tiptap/core";
import { useEffect, useRef, useState } from "react";

import { registerKeyboardPopup } from "../popups/keyboardPopupRouter";
import { selectedText, selectionBlockIndex } from "./selectionText";

export interface FormatBubbleProps {
  editor: Editor;
  onAddComment?: (text: string, blockIndex: number) => void;
  onCreateShot?: (text: string, blockIndex: number) => void;
  /** Locked or read-only: no mark buttons. */
  hideMarks: boolean;
}

interface BubbleButton {
  label: string;
  title: string;
  pressed?: boolean;
  run: () => void;
}

const MARKS = [
  { mark: "bold", label: "Bold", shortcut: "⌘B" },
  { mark: "italic", label: "Italic", shortcut: "⌘I" },
  { mark: "underline", label: "Underline", shortcut: "⌘U" },
] as const;

function useSelectionVersion(editor: Editor): number {
  const [version, setVersion] = useState(0);
  useEffect(() => {
    const bump = () => setVersion((v) => v + 1);
    editor.on("transaction", bump);
    editor.on("blur", bump);
    return () => {
      editor.off("transaction", bump);
      editor.off("blur", bump);
    };
  }, [editor]);
  return version;
}

function caretBox(editor: Editor, pos: number): { left: number; top: number } | null {
  try {
    return editor.view.coordsAtPos(pos);
  } catch {
    return null;
  }
}

export function FormatBubble({ editor, onAddComment, onCreateShot, hideMarks }: FormatBubbleProps) {
  useSelectionVersion(editor);
  const [highlight, setHighlight] = useState(-1);
  const highlightRef = useRef(highlight);
  highlightRef.current = highlight;
  const selection = editor.state.selection;
  const selectionKey = `${selection.from}:${selection.to}`;
  useEffect(() => setHighlight(-1), [selectionKey]);

  const handOver = (callback: (text: string, index: number) => void) => () =>
    callback(selectedText(editor.state), selectionBlockIndex(editor.state));
  const buttons: BubbleButton[] = [
    ...(hideMarks
      ? []
      : MARKS.map(({ mark, label, shortcut }) => ({
          label,
          title: `${label} (${shortcut})`,
          pressed: editor.isActive(mark),
          run: () => editor.chain().focus().toggleMark(mark).run(),
        }))),
    ...(onAddComment ? [{ label: "Add Comment", title: "Add Comment", run: handOver(onAddComment) }] : []),
    ...(onCreateShot ? [{ label: "Create Shot from selection", title: "Create Shot from selection", run: handOver(onCreateShot) }] : []),
  ];
  const buttonsRef = useRef(buttons);
  buttonsRef.current = buttons;
  const visible = !selection.empty && buttons.length > 0 && (editor.isEditable || !!onAddComment || !!onCreateShot);

  useEffect(() => {
    if (!visible) return;
    const onKey = (event: KeyboardEvent) => {
      if (!event.altKey || event.metaKey || event.ctrlKey) return;
      if (event.key !== "ArrowRight" && event.key !== "ArrowLeft") return;
      event.preventDefault();
      event.stopPropagation();
      setHighlight(event.key === "ArrowRight" ? 0 : buttonsRef.current.length - 1);
    };
    // Kept here: the editor may already be destroyed when this cleans up.
    const dom = editor.view.dom;
    dom.addEventListener("keydown", onKey, true);
    return () => dom.removeEventListener("keydown", onKey, true);
  }, [editor, visible]);

  const highlighted = highlight >= 0;
  useEffect(() => {
    if (!highlighted) return;
    return registerKeyboardPopup({
      isOpen: () => highlightRef.current >= 0,
      itemCount: () => buttonsRef.current.length,
      activeIndex: () => highlightRef.current,
      setActiveIndex: setHighlight,
      commit: (index) => {
        buttonsRef.current[index]?.run();
        setHighlight(-1);
      },
      dismiss: () => {
        setHighlight(-1);
        editor.view.focus();
      },
      orientation: "horizontal",
      tab: "ignore",
      priority: 5,
    });
  }, [editor, highlighted]);

  if (!visible) return null;
  const start = caretBox(editor, selection.from);
  if (!start) return null;
  const { left, top } = start;
  return (
    <div
      role="toolbar"
      aria-label="Text formatting"
      className="fixed z-50 flex -translate-y-full gap-1 rounded-lg border bg-popover p-1 text-popover-foreground shadow-md"
      style={{ left, top: top - 6 }}
      onMouseDown={(event) => event.preventDefault()}
    >
      {buttons.map((button, index) => (
        <button
          key={button.label}
          type="button"
          title={button.title}
          aria-label={button.label}
          aria-pressed={button.pressed}
          className={`rounded px-2 py-0.5 text-xs ${button.pressed ? "bg-accent" : ""} ${index === highlight ? "outline outline-2 outline-blue-500" : ""}`}
          onClick={button.run}
        >
          {button.label}
        </button>
      ))}
    </div>
  );
}
