// A text value of the sheet that is edited where it is shown: plain text when read-only, else a
// borderless input (or a two-row text area) that commits after a pause in typing and on leaving.
import { useEffect, useRef, useState, type ChangeEvent } from "react";

import { cn } from "@/lib/util/cn";

import { useDebouncedCommit } from "./useDebouncedCommit";

export interface InlineTextFieldProps {
  value: string;
  onCommit: (text: string) => void;
  editable: boolean;
  placeholder?: string;
  multiline?: boolean;
  type?: "text" | "tel";
  label?: string;
  className?: string;
}

export function InlineTextField({
  value,
  onCommit,
  editable,
  placeholder,
  multiline = false,
  type = "text",
  label,
  className,
}: InlineTextFieldProps) {
  const [text, setText] = useState(value);
  const focused = useRef(false);
  const stored = useRef(value);
  stored.current = value;
  const commit = useDebouncedCommit<string>(onCommit);

  useEffect(() => {
    if (!focused.current) setText(value);
  }, [value]);

  if (!editable) return value ? <span className={cn("cs-inline-text", className)}>{value}</span> : null;

  const change = (event: ChangeEvent<HTMLInputElement | HTMLTextAreaElement>) => {
    setText(event.target.value);
    commit.schedule(event.target.value);
  };
  const leave = () => {
    focused.current = false;
    commit.cancel();
    if (text !== stored.current) onCommit(text);
  };
  const shared = {
    value: text,
    placeholder,
    "aria-label": label ?? placeholder,
    className: cn("cs-inline-input", className),
    onChange: change,
    onFocus: () => {
      focused.current = true;
    },
    onBlur: leave,
    onClick: (event: { stopPropagation(): void }) => event.stopPropagation(),
  };
  return multiline ? (
    <textarea rows={2} {...shared} />
  ) : (
    <input
      type={type}
      {...shared}
      onKeyDown={(event) => {
        if (event.key === "Enter") event.currentTarget.blur();
      }}
    />
  );
}
