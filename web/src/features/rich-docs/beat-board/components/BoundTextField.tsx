// A title input or description area bound to one shared text of a beat: the user's typing becomes
// the smallest edit of the text, others' edits appear in place with the caret kept where it was
// relative to the text around it.
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import * as Y from "yjs";

import { LOCAL_ORIGIN, setBeatText } from "../model/beatBoardDoc";
import { shiftCaret, type TextDelta } from "../model/caretShift";

type Field = HTMLInputElement | HTMLTextAreaElement;

export interface BoundTextFieldProps {
  doc: Y.Doc;
  beatId: string;
  field: "title" | "description";
  text: Y.Text | null;
  readOnly: boolean;
  placeholder: string;
  className?: string;
  style?: CSSProperties;
}

function growToFit(element: Field | null): void {
  if (!(element instanceof HTMLTextAreaElement)) return;
  element.style.height = "auto";
  element.style.height = `${element.scrollHeight}px`;
}

export function BoundTextField({ doc, beatId, field, text, readOnly, placeholder, className, style }: BoundTextFieldProps) {
  const ref = useRef<Field | null>(null);
  const [value, setValue] = useState(() => text?.toString() ?? "");

  useEffect(() => {
    if (!text) return;
    setValue(text.toString());
    const onChange = (event: Y.YTextEvent, transaction: Y.Transaction) => {
      const next = text.toString();
      const element = ref.current;
      if (transaction.origin === LOCAL_ORIGIN && element && element.value === next) return;
      if (element && document.activeElement === element) {
        const delta = event.delta as TextDelta;
        const start = shiftCaret(element.selectionStart ?? 0, delta);
        const end = shiftCaret(element.selectionEnd ?? 0, delta);
        const direction = element.selectionDirection ?? "none";
        element.value = next;
        element.setSelectionRange(start, end, direction);
      }
      setValue(next);
    };
    text.observe(onChange);
    return () => text.unobserve(onChange);
  }, [text]);

  useLayoutEffect(() => growToFit(ref.current), [value]);

  const common = {
    value,
    readOnly,
    placeholder,
    "aria-label": placeholder,
    "data-yjs-bound-text": field,
    className,
    style,
    onChange: (event: { target: Field }) => {
      setValue(event.target.value);
      if (!readOnly) setBeatText(doc, beatId, field, event.target.value);
    },
  };
  if (field === "title") return <input ref={(element) => void (ref.current = element)} type="text" {...common} />;
  return (
    <textarea
      ref={(element) => void (ref.current = element)}
      rows={2}
      {...common}
      style={{ resize: "none", overflow: "hidden", ...style }}
    />
  );
}
