// A text area of the sheet that grows with its text (titles, free notes, the footer): it commits
// after a pause in typing and at once on leaving when the text differs from the stored one. A
// single-line one turns typed or pasted line breaks into blanks and leaves on Enter.
import { useEffect, useLayoutEffect, useRef, useState } from "react";

import { cn } from "@/lib/util/cn";

import { useDebouncedCommit } from "./useDebouncedCommit";

export interface AutoGrowTextProps {
  value: string;
  onCommit: (text: string) => void;
  placeholder: string;
  label?: string;
  rows?: number;
  singleLine?: boolean;
  maxLength?: number;
  className?: string;
}

export function AutoGrowText({
  value,
  onCommit,
  placeholder,
  label,
  rows = 2,
  singleLine = false,
  maxLength,
  className,
}: AutoGrowTextProps) {
  const [text, setText] = useState(value);
  const focused = useRef(false);
  const area = useRef<HTMLTextAreaElement>(null);
  const commit = useDebouncedCommit<string>(onCommit);

  useEffect(() => {
    if (!focused.current) setText(value);
  }, [value]);

  useLayoutEffect(() => {
    const element = area.current;
    if (!element) return;
    element.style.height = "auto";
    element.style.height = `${element.scrollHeight}px`;
  }, [text]);

  return (
    <textarea
      ref={area}
      rows={rows}
      value={text}
      placeholder={placeholder}
      aria-label={label ?? placeholder}
      maxLength={maxLength}
      className={cn("cs-inline-input cs-autogrow", className)}
      onClick={(event) => event.stopPropagation()}
      onFocus={() => {
        focused.current = true;
      }}
      onChange={(event) => {
        const typed = singleLine ? event.target.value.replace(/\r?\n/g, " ") : event.target.value;
        setText(typed);
        commit.schedule(typed);
      }}
      onBlur={() => {
        focused.current = false;
        commit.cancel();
        if (text !== value) onCommit(text);
      }}
      onKeyDown={(event) => {
        if (singleLine && event.key === "Enter") {
          event.preventDefault();
          event.currentTarget.blur();
        }
      }}
    />
  );
}
