// The comments extension: the comment tool configured with the options the interface follows.
import type { Editor } from "tldraw";

import { CommentTool } from "./CommentTool";

export type CommentHistory = "ignore" | "record";

export interface CommentsOptions {
  /** Whether comment writes join undo and redo. Deletes never do. */
  history: CommentHistory;
  /** Whether moving a pin joins undo and redo. */
  dragHistory: CommentHistory;
  /** Nearby pins gather into clusters. */
  enableClustering: boolean;
  /** Dragging while placing a comment anchors it to the dragged region. */
  enableRegions: boolean;
  /** Whether this viewer may start threads, reply, react and resolve. */
  canComment: (args: { editor: Editor; currentUserId: string | null }) => boolean;
}

export interface CommentsExtension {
  options: CommentsOptions;
  tool: typeof CommentTool;
}

export function createCommentsExtension(options: CommentsOptions): CommentsExtension {
  class ConfiguredCommentTool extends CommentTool {
    static override options = options;
  }
  return { options, tool: ConfiguredCommentTool };
}

export const COMMENTS_EXTENSION = createCommentsExtension({
  history: "ignore",
  dragHistory: "ignore",
  enableClustering: true,
  enableRegions: true,
  canComment: ({ editor, currentUserId }) => currentUserId !== null && !editor.getIsReadonly(),
});
