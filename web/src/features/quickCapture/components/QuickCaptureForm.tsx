// The small form of the plus button's quick idea and quick to-do: one field, its save key and a
// button that stays off while the text is blank or a save runs.
import { useEffect, useRef, useState, type KeyboardEvent } from "react";

import { Button } from "@/components/primitives/Button/Button";

export interface QuickCaptureFormProps {
  title: string;
  multiline: boolean;
  placeholder: string;
  hint: string;
  submitLabel: string;
  busyLabel: string;
  onSave: (content: string) => Promise<void>;
  onClose: () => void;
}

export function QuickCaptureForm({ title, multiline, placeholder, hint, submitLabel, busyLabel, onSave, onClose }: QuickCaptureFormProps) {
  const [text, setText] = useState("");
  const [saving, setSaving] = useState(false);
  const field = useRef<HTMLTextAreaElement & HTMLInputElement>(null);
  useEffect(() => {
    // After the popover's opening motion has placed the field.
    const timer = window.setTimeout(() => field.current?.focus(), 40);
    return () => window.clearTimeout(timer);
  }, []);
  const content = text.trim();
  const save = async () => {
    if (!content || saving) return;
    setSaving(true);
    try {
      await onSave(content);
    } finally {
      setSaving(false);
    }
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      onClose();
    } else if (event.key === "Enter" && (!multiline || event.metaKey || event.ctrlKey)) {
      event.preventDefault();
      void save();
    }
  };
  const fieldLook = {
    width: "100%",
    fontSize: 14,
    padding: "6px 8px",
    borderRadius: 8,
    border: "1px solid var(--border-sub)",
    background: "var(--bg-page)",
    color: "var(--text-pri)",
  };
  return (
    <form
      aria-label={title}
      className="flex flex-col"
      style={{ gap: 8 }}
      onSubmit={(event) => {
        event.preventDefault();
        void save();
      }}
    >
      <h2 style={{ fontSize: 14, fontWeight: 600, margin: 0 }}>{title}</h2>
      {multiline ? (
        <textarea
          ref={field}
          aria-label={title}
          value={text}
          placeholder={placeholder}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
          style={{ ...fieldLook, minHeight: 72, resize: "vertical" }}
        />
      ) : (
        <input
          ref={field}
          aria-label={title}
          value={text}
          placeholder={placeholder}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
          style={fieldLook}
        />
      )}
      <div className="flex items-center justify-between">
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{hint}</span>
        <Button type="submit" size="sm" disabled={!content || saving}>
          {saving ? busyLabel : submitLabel}
        </Button>
      </div>
    </form>
  );
}
