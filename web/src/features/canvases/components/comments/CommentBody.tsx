// A comment's text with its mentions marked.
import type { TLRichText } from "tldraw";

import { commentBodyLines } from "../../model/comments/commentBody";

export function CommentBody({ body }: { body: TLRichText }) {
  return (
    <div className="rk-comment-body">
      {commentBodyLines(body).map((parts, line) => (
        <p key={line}>
          {parts.length === 0 ? <br /> : null}
          {parts.map((part, n) =>
            part.kind === "text" ? (
              <span key={n}>{part.text}</span>
            ) : (
              <span key={n} className="rk-comment-mention" data-user-id={part.id}>
                @{part.label}
              </span>
            ),
          )}
        </p>
      ))}
    </div>
  );
}
