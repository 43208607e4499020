// The comment tool: a click starts a thread on the shape under the pointer or on the page there,
// a drag (when regions are on) on the dragged region. The thread exists once its first comment
// is posted; until then it is a draft the interface shows a composer for.
import { StateNode } from "tldraw";

import { regionFromDrag, type PagePoint } from "../../model/comments/anchors";
import type { CommentsOptions } from "./commentsExtension";
import { commentUiState } from "./commentState";
import { anchorForDrop } from "./pinPlacement";

/** Screen pixels a drag must cover on both sides to make a region rather than a click. */
const MIN_REGION_PX = 8;

export class CommentTool extends StateNode {
  static override id = "comment";
  static override isLockable = false;
  static options: CommentsOptions | null = null;

  private start: PagePoint | null = null;

  private get options(): CommentsOptions | null {
    return (this.constructor as typeof CommentTool).options;
  }

  private mayComment(): boolean {
    const options = this.options;
    const currentUserId = commentUiState(this.editor).currentUserId.get();
    return !!options && options.canComment({ editor: this.editor, currentUserId });
  }

  override onEnter() {
    this.editor.setCursor({ type: "comment", rotation: 0 });
    if (!this.mayComment()) this.editor.setCurrentTool("select");
  }

  override onExit() {
    this.start = null;
    const state = commentUiState(this.editor);
    state.regionPreview.set(null);
    state.draft.set(null);
  }

  override onPointerDown() {
    if (!this.mayComment()) {
      this.editor.setCurrentTool("select");
      return;
    }
    this.start = this.editor.inputs.getCurrentPagePoint().clone();
  }

  override onPointerMove() {
    if (!this.start || !this.options?.enableRegions || !this.editor.inputs.getIsDragging()) return;
    const end = this.editor.inputs.getCurrentPagePoint();
    commentUiState(this.editor).regionPreview.set({
      x: Math.min(this.start.x, end.x),
      y: Math.min(this.start.y, end.y),
      w: Math.abs(end.x - this.start.x),
      h: Math.abs(end.y - this.start.y),
    });
  }

  override onPointerUp() {
    const start = this.start;
    this.start = null;
    const state = commentUiState(this.editor);
    state.regionPreview.set(null);
    if (!start || !this.mayComment()) return;
    const end = this.editor.inputs.getCurrentPagePoint().clone();
    const region = this.options?.enableRegions ? regionFromDrag(start, end, MIN_REGION_PX / this.editor.getZoomLevel()) : null;
    const anchor = region ?? anchorForDrop(this.editor, start);
    state.openThreadId.set(null);
    state.draft.set({ pageId: this.editor.getCurrentPageId(), anchor });
  }

  override onCancel() {
    this.editor.setCurrentTool("select");
  }
}
