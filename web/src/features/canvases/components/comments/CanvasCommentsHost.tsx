// Canvas comments as this program sets them up: who is commenting (nobody on a read-only canvas),
// how authors are named (people on the canvas, the author each comment stored when posted, and
// the current user), the author entry stored with each posted comment, and the people offered
// as mentions. Placed in front of every canvas that shows comments.
import { useCallback, useMemo } from "react";
import { useEditor, useValue, type TLComment } from "tldraw";

import { identityColor } from "@/features/collaboration/model/userIdentity";

import { isCommentReadOnly, reelmarkTldrawUser } from "../../data/useTldrawSync";
import {
  authorEntriesKey,
  authorIdOf,
  buildAuthorDirectory,
  liveAuthorEntries,
  metaWithStoredAuthor,
  storedAuthorEntries,
  type AuthorEntry,
} from "../../model/comments/authorDirectory";
import { mentionSuggestions } from "../../model/comments/mentionSuggestions";
import { useCanvasContext } from "../CanvasContext";
import { useMentionCandidates } from "../MentionCandidatesProvider";
import { CanvasComments } from "./CanvasComments";
import { CANVAS_COMMENTS_STYLE } from "./canvasCommentsStyle";
import { restoreCommentMeta, useCommentRecords } from "./commentRecords";
import { COMMENTS_EXTENSION } from "./commentsExtension";

function CommentsForCanvas() {
  const editor = useEditor();
  const { commentAccess } = useCanvasContext();
  const user = useValue("canvas user", () => reelmarkTldrawUser.get(), []);
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const candidates = useMentionCandidates();
  const { comments } = useCommentRecords(editor);

  const liveKey = useValue(
    "live comment authors",
    () =>
      authorEntriesKey(
        liveAuthorEntries(editor.getCollaborators().map((peer) => ({ userId: peer.userId, userName: peer.userName, color: peer.color }))),
      ),
    [editor],
  );
  const storedKey = useMemo(() => authorEntriesKey(storedAuthorEntries(comments, identityColor)), [comments]);
  const current = useMemo(() => (user ? { id: user.id, name: user.name, color: user.color, imageUrl: user.imageUrl } : null), [user]);
  const directory = useMemo(
    () => buildAuthorDirectory(JSON.parse(liveKey) as AuthorEntry[], JSON.parse(storedKey) as AuthorEntry[], current),
    [liveKey, storedKey, current],
  );

  const currentUserId = user && !readonly && !isCommentReadOnly(commentAccess) ? authorIdOf(user.id) : null;
  const resolveAuthor = useCallback((authorId: string) => directory.get(authorId), [directory]);
  const onPostComment = useCallback(
    (comment: TLComment) => {
      const meta = metaWithStoredAuthor(comment, current);
      if (meta) restoreCommentMeta(editor, COMMENTS_EXTENSION.options.history, comment, meta as TLComment["meta"]);
    },
    [editor, current],
  );
  const getMentionSuggestions = useCallback((query: string) => mentionSuggestions(candidates, query, identityColor), [candidates]);

  return (
    <>
      <style>{CANVAS_COMMENTS_STYLE}</style>
      <CanvasComments
        extension={COMMENTS_EXTENSION}
        currentUserId={currentUserId}
        resolveAuthor={resolveAuthor}
        onPostComment={onPostComment}
        getMentionSuggestions={getMentionSuggestions}
      />
    </>
  );
}

export function CanvasCommentsHost() {
  const { hideComments, mode } = useCanvasContext();
  if (hideComments || mode === "diagram-lab") return null;
  return <CommentsForCanvas />;
}
