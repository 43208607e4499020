// Opens the template chooser by itself once on a new, empty whiteboard: 1.2 s after the board
// opened empty, unless a shape arrived meanwhile; a shape arriving later closes it again.
import { useEffect, useState } from "react";
import type { Editor } from "tldraw";

import { readKey } from "@/lib/auth/authStorage";

import { templateDismissalKey } from "../../model/customTemplates";
import type { CanvasMode } from "../CanvasContext";

export const TEMPLATE_PROMPT_DELAY_MS = 1200;

export function useTemplatePrompt(editor: Editor, documentId: string, mode: CanvasMode): [boolean, () => void] {
  const [open, setOpen] = useState(false);
  useEffect(() => {
    setOpen(false);
    if (mode !== "whiteboard" || !documentId || readKey("local", templateDismissalKey(documentId)) === "1") return;
    if (editor.getCurrentPageShapeIds().size > 0) return;
    let timer: ReturnType<typeof setTimeout> | undefined = setTimeout(() => {
      timer = undefined;
      if (editor.getCurrentPageShapeIds().size === 0) setOpen(true);
    }, TEMPLATE_PROMPT_DELAY_MS);
    const stop = editor.sideEffects.registerAfterCreateHandler("shape", () => {
      clearTimeout(timer);
      timer = undefined;
      setOpen(false);
      stop();
    });
    return () => {
      clearTimeout(timer);
      stop();
    };
  }, [editor, documentId, mode]);
  return [open, () => setOpen(false)];
}
