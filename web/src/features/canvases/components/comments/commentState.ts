// The comment layer's state of one editor, shared by the comment tool and the interface: the
// thread being started, the open thread, the region being dragged out, who is commenting and
// whether resolved threads show.
import { atom, type Atom, type Editor, type TLCommentAnchor } from "tldraw";

import type { Box } from "../../model/comments/anchors";

export interface CommentDraft {
  pageId: string;
  anchor: TLCommentAnchor;
}

export interface CommentUiState {
  draft: Atom<CommentDraft | null>;
  openThreadId: Atom<string | null>;
  regionPreview: Atom<Box | null>;
  currentUserId: Atom<string | null>;
  showResolved: Atom<boolean>;
}

const states = new WeakMap<Editor, CommentUiState>();

export function commentUiState(editor: Editor): CommentUiState {
  let state = states.get(editor);
  if (!state) {
    state = {
      draft: atom<CommentDraft | null>("commentDraft", null),
      openThreadId: atom<string | null>("commentOpenThread", null),
      regionPreview: atom<Box | null>("commentRegionPreview", null),
      currentUserId: atom<string | null>("commentCurrentUser", null),
      showResolved: atom("commentShowResolved", false),
    };
    states.set(editor, state);
  }
  return state;
}
