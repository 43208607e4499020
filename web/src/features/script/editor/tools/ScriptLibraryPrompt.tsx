// In an empty script, a way to start from the script library, just below the first empty block.
import type { Editor } from "@tiptap/core";
import { useLayoutEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";

function firstPromptBlock(editor: Editor): HTMLElement | null {
  const placeholder = editor.view.dom.querySelector<HTMLElement>("[data-placeholder]:not([data-placeholder=''])");
  return placeholder ?? (editor.view.dom.firstElementChild instanceof HTMLElement ? editor.view.dom.firstElementChild : null);
}

export function ScriptLibraryPrompt({ editor, page, onOpen }: { editor: Editor; page: HTMLElement; onOpen: () => void }) {
  const [at, setAt] = useState<{ left: number; top: number } | null>(null);
  useLayoutEffect(() => {
    const place = () => {
      const block = firstPromptBlock(editor);
      if (!block) return setAt(null);
      const pageBox = page.getBoundingClientRect();
      const box = block.getBoundingClientRect();
      setAt({ left: box.left - pageBox.left, top: box.bottom - pageBox.top + 12 });
    };
    place();
    const observer = new ResizeObserver(place);
    observer.observe(page);
    if (page.parentElement) observer.observe(page.parentElement);
    editor.on("transaction", place);
    return () => {
      observer.disconnect();
      editor.off("transaction", place);
    };
  }, [editor, page]);
  if (!at) return null;
  return (
    <button
      type="button"
      className="absolute flex items-center gap-2 rounded-lg border border-dashed px-3 py-1.5 font-sans text-sm text-muted-foreground"
      style={{ left: at.left, top: at.top }}
      onClick={onOpen}
    >
      <Icon name="book-open" size="sm" />
      Open script library
    </button>
  );
}
