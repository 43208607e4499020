// A comment author's round picture, or their initial on their colour.
import type { CommentAuthor } from "../../model/comments/authorDirectory";

export function AuthorAvatar({ author, size = 24 }: { author: CommentAuthor; size?: number }) {
  const initial = author.name.replace(/^@/, "").trim().charAt(0).toUpperCase() || "?";
  return (
    <span
      aria-hidden
      className="rk-comment-avatar"
      style={{
        width: size,
        height: size,
        fontSize: Math.round(size * 0.45),
        background: author.color ?? "#8A8580",
        backgroundImage: author.image ? `url("${encodeURI(author.image)}")` : undefined,
      }}
    >
      {author.image ? null : initial}
    </span>
  );
}
