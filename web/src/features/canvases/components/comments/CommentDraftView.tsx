// The composer of a thread being started; posting stores the thread with its first comment and
// opens it.
import { CommentComposer } from "./CommentComposer";
import { CommentPanel } from "./CommentPanel";
import { startThread } from "./commentRecords";
import { useComments } from "./CommentsContext";
import { commentUiState, type CommentDraft } from "./commentState";
import { anchorPoint } from "./pinPlacement";

export function CommentDraftView({ draft }: { draft: CommentDraft }) {
  const { editor, options, currentUserId, canComment, onPostComment } = useComments();
  const state = commentUiState(editor);
  const at = anchorPoint(editor, draft.anchor);
  if (!at || !canComment || !currentUserId) return null;
  const cancel = () => editor.setCurrentTool("select");
  return (
    <CommentPanel at={at} label="New comment">
      <CommentComposer
        label="Comment"
        placeholder="Add a comment"
        submitLabel="Post comment"
        onSubmit={(body) => {
          const { thread, comment } = startThread(editor, options.history, { ...draft, authorId: currentUserId, body });
          onPostComment?.(comment);
          editor.setCurrentTool("select");
          state.openThreadId.set(thread.id);
        }}
        onCancel={cancel}
      />
    </CommentPanel>
  );
}
