// The field a comment is written in: Enter posts, Shift+Enter breaks the line, "@" offers people
// to mention (arrow keys and Enter or a click pick one), Escape closes the list, then cancels.
import { useLayoutEffect, useRef, useState, type KeyboardEvent } from "react";
import type { TLRichText } from "tldraw";

import { composeCommentBody, mentionQueryAt, type Mention } from "../../model/comments/commentBody";
import { AuthorAvatar } from "./AuthorAvatar";
import { useComments } from "./CommentsContext";

export interface CommentComposerProps {
  label: string;
  placeholder: string;
  submitLabel: string;
  initialText?: string;
  initialMentions?: Mention[];
  onSubmit: (body: TLRichText) => void;
  onCancel?: () => void;
}

export function CommentComposer({
  label,
  placeholder,
  submitLabel,
  initialText = "",
  initialMentions = [],
  onSubmit,
  onCancel,
}: CommentComposerProps) {
  const { getMentionSuggestions } = useComments();
  const field = useRef<HTMLTextAreaElement>(null);
  const [text, setText] = useState(initialText);
  const [caret, setCaret] = useState(initialText.length);
  const [mentions, setMentions] = useState<Mention[]>(initialMentions);
  const [highlight, setHighlight] = useState(0);
  const [listClosed, setListClosed] = useState(false);

  const query = mentionQueryAt(text, caret);
  const suggestions = query && getMentionSuggestions && !listClosed ? getMentionSuggestions(query.query) : [];

  useLayoutEffect(() => {
    const element = field.current;
    if (!element) return;
    element.focus();
    element.setSelectionRange(element.value.length, element.value.length);
  }, []);

  const blank = text.trim() === "";
  const submit = () => {
    if (blank) return;
    onSubmit(composeCommentBody(text, mentions));
    setText("");
    setCaret(0);
    setMentions([]);
  };

  const pick = (index: number) => {
    const person = suggestions[index];
    if (!person || !query) return;
    const inserted = `@${person.name} `;
    const next = text.slice(0, query.start) + inserted + text.slice(caret);
    const at = query.start + inserted.length;
    setText(next);
    setCaret(at);
    setMentions((list) =>
      list.some((m) => m.id === person.id && m.name === person.name) ? list : [...list, { id: person.id, name: person.name }],
    );
    requestAnimationFrame(() => field.current?.setSelectionRange(at, at));
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    event.stopPropagation();
    const listOpen = suggestions.length > 0;
    if (listOpen && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : -1;
      setHighlight((n) => (n + step + suggestions.length) % suggestions.length);
    } else if (event.key === "Enter" && !event.shiftKey) {
      event.preventDefault();
      if (listOpen) pick(Math.min(highlight, suggestions.length - 1));
      else submit();
    } else if (event.key === "Escape") {
      event.preventDefault();
      if (listOpen) setListClosed(true);
      else onCancel?.();
    }
  };

  return (
    <div className="rk-comment-composer">
      <textarea
        ref={field}
        aria-label={label}
        placeholder={placeholder}
        rows={2}
        value={text}
        onChange={(event) => {
          setText(event.target.value);
          setCaret(event.target.selectionStart);
          setListClosed(false);
          setHighlight(0);
        }}
        onSelect={(event) => setCaret(event.currentTarget.selectionStart)}
        onKeyDown={onKeyDown}
        onKeyUp={(event) => event.stopPropagation()}
      />
      {suggestions.length > 0 ? (
        <ul className="rk-comment-mentions" role="listbox" aria-label="People to mention">
          {suggestions.map((person, n) => (
            <li
              key={person.id}
              role="option"
              aria-selected={n === highlight}
              onPointerDown={(event) => {
                event.preventDefault();
                pick(n);
              }}
            >
              <AuthorAvatar author={{ name: person.name, color: person.color, image: person.image }} size={20} />
              <span className="rk-comment-mention-name">
                {person.name}
                {person.you ? " (you)" : ""}
              </span>
              {person.secondary ? <span className="rk-comment-secondary">{person.secondary}</span> : null}
            </li>
          ))}
        </ul>
      ) : null}
      <div className="rk-comment-composer-actions">
        {onCancel ? (
          <button type="button" className="rk-comment-text-button" onClick={onCancel}>
            Cancel
          </button>
        ) : null}
        <button type="button" className="rk-comment-primary" disabled={blank} onClick={submit}>
          {submitLabel}
        </button>
      </div>
    </div>
  );
}
