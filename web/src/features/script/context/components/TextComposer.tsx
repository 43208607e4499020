// A one-line text box that sends on Enter, with its send button; used for new comments and replies.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";

export interface TextComposerProps {
  placeholder: string;
  sending: boolean;
  /** Resolves to whether the text was taken; the box is cleared when it was. */
  onSend: (text: string) => Promise<boolean>;
  /** Focus the box after this many milliseconds, whenever the key changes. */
  focusDelayMs?: number;
  focusKey?: unknown;
}

export function TextComposer({ placeholder, sending, onSend, focusDelayMs = 0, focusKey }: TextComposerProps) {
  const [text, setText] = useState("");
  const input = useRef<HTMLInputElement>(null);
  const blank = text.trim() === "";

  useEffect(() => {
    const timer = setTimeout(() => input.current?.focus(), focusDelayMs);
    return () => clearTimeout(timer);
  }, [focusDelayMs, focusKey]);

  const send = () => {
    if (blank || sending) return;
    const body = text.trim();
    setText("");
    void onSend(body).then((taken) => {
      if (!taken) setText((current) => current || body);
    });
  };

  return (
    <div className="flex items-center gap-1">
      <input
        ref={input}
        value={text}
        placeholder={placeholder}
        aria-label={placeholder}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter" && !event.shiftKey) {
            event.preventDefault();
            send();
          }
        }}
        className="min-w-0 flex-1 rounded-md border border-[var(--border-subtle)] bg-transparent px-2 py-1 text-sm"
      />
      <button
        type="button"
        aria-label="Send"
        title="Send"
        disabled={blank || sending}
        onClick={send}
        className="rounded-md p-1.5 text-[var(--text-muted)] hover:bg-[var(--surface-hover)] disabled:opacity-40"
      >
        <Icon name="send" size="sm" />
      </button>
    </div>
  );
}
