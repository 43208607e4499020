// The floating panel beside a pin that holds a thread or a new comment's composer. It sits in the
// editor's top layer, follows its pin as the camera moves and keeps inside the canvas.
import type { ReactNode } from "react";
import { EditorPortal, useValue } from "tldraw";

import type { PagePoint } from "../../model/comments/anchors";
import { useComments } from "./CommentsContext";

const PANEL_WIDTH = 300;
const GAP = 22;

export function CommentPanel({ at, label, children }: { at: PagePoint; label: string; children: ReactNode }) {
  const { editor } = useComments();
  const place = useValue(
    "comment panel place",
    () => {
      const pin = editor.pageToViewport(at);
      const view = editor.getViewportScreenBounds();
      const right = pin.x + GAP + PANEL_WIDTH <= view.w - 8;
      return {
        left: Math.max(8, right ? pin.x + GAP : pin.x - GAP - PANEL_WIDTH),
        top: Math.min(Math.max(8, pin.y - 20), Math.max(8, view.h - 220)),
      };
    },
    [editor, at.x, at.y],
  );
  return (
    <EditorPortal>
      <div
        role="dialog"
        aria-label={label}
        className="rk-comment-panel"
        style={{ left: place.left, top: place.top, width: PANEL_WIDTH }}
        onPointerDown={(event) => event.stopPropagation()}
        onKeyDown={(event) => event.stopPropagation()}
      >
        {children}
      </div>
    </EditorPortal>
  );
}
