// What every part of the comments interface needs: the extension's options, who is commenting,
// how authors are named and whom the composer may mention.
import { createContext, useContext } from "react";
import type { Editor, TLComment } from "tldraw";

import type { CommentAuthor } from "../../model/comments/authorDirectory";
import type { MentionSuggestion } from "../../model/comments/mentionSuggestions";
import type { CommentsOptions } from "./commentsExtension";

export interface CommentsContextValue {
  editor: Editor;
  options: CommentsOptions;
  currentUserId: string | null;
  /** Whether the viewer may start threads, reply, react and resolve now. */
  canComment: boolean;
  resolveAuthor: (authorId: string) => CommentAuthor | undefined;
  onPostComment?: (comment: TLComment) => void;
  getMentionSuggestions?: (query: string) => MentionSuggestion[];
}

export const CommentsContext = createContext<CommentsContextValue | null>(null);

export function useComments(): CommentsContextValue {
  const value = useContext(CommentsContext);
  if (!value) throw new Error("useComments is used outside the comments interface");
  return value;
}

/** The name and colour shown for an author id; unknown authors are shown as "Someone". */
export function useAuthor(authorId: string): CommentAuthor {
  const { resolveAuthor } = useComments();
  return resolveAuthor(authorId) ?? { name: "Someone" };
}
