// The camera fits the board's content once: at once when the page already has shapes, else on
// the first content that arrives from the room within 5 s, unless the user draws first.
import { useEffect, type RefObject } from "react";
import type { Editor } from "tldraw";

import { logElementSizeChain } from "../data/diagnostics/wbSyncDiag";

export const FIRST_CONTENT_WAIT_MS = 5000;
const SIZE_FRAMES = 120;

function fitWhenSized(editor: Editor, container: HTMLElement | null, cancelled: () => boolean): void {
  logElementSizeChain("fit-attempt", container);
  let frames = 0;
  const attempt = () => {
    if (cancelled() || editor.isDisposed) return;
    const rect = editor.getContainer().getBoundingClientRect();
    if (rect.width > 0 && rect.height > 0) {
      editor.updateViewportScreenBounds(editor.getContainer());
      editor.zoomToFit({ animation: { duration: 0 } });
      return;
    }
    if (++frames < SIZE_FRAMES) requestAnimationFrame(attempt);
  };
  attempt();
}

export function useFirstFit(editor: Editor | null, container: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    if (!editor) return;
    let done = false;
    const cancelled = () => done;
    const hasShapes = () => editor.getCurrentPageShapeIds().size > 0;
    if (hasShapes()) {
      fitWhenSized(editor, container.current, cancelled);
      return () => {
        done = true;
      };
    }
    const finish = () => {
      stopRemote();
      stopLocal();
      clearTimeout(timer);
    };
    const stopRemote = editor.store.listen(
      () => {
        if (!hasShapes()) return;
        finish();
        fitWhenSized(editor, container.current, cancelled);
      },
      { source: "remote", scope: "document" },
    );
    const stopLocal = editor.store.listen(
      ({ changes }) => {
        if (Object.values(changes.added).some((record) => record.typeName === "shape")) finish();
      },
      { source: "user", scope: "document" },
    );
    const timer = setTimeout(finish, FIRST_CONTENT_WAIT_MS);
    return () => {
      done = true;
      finish();
    };
  }, [editor, container]);
}
