// A label's text while it is edited: a text area holding a draft. Enter commits and leaves,
// Shift+Enter breaks the line, Escape discards; leaving by blur commits. An empty draft keeps
// the text there was.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { useEditor, useIsEditing } from "tldraw";

import { Textarea } from "@/components/primitives/Input";
import { stopCanvasEvents } from "@/features/canvases/components/cardEvents";

import { committedLabelText, layoutLabel, LABEL_METRICS, type LabelLayout } from "../../model/labelLayout";
import { updateDiagramShape } from "../shapes/diagramRecords";
import type { LabelShape } from "../shapes/diagramShapeTypes";
import { labelTextStyle } from "./labelTextStyle";
import { measureLabelText } from "./measureLabelText";

interface Props {
  shape: LabelShape;
  layout: LabelLayout;
  children: ReactNode;
}

export function LabelTextEditor({ shape, layout, children }: Props) {
  const editor = useEditor();
  const editing = useIsEditing(shape.id);
  const [draft, setDraft] = useState(shape.props.text);
  const cancelled = useRef(false);
  const input = useRef<HTMLTextAreaElement>(null);

  useEffect(() => {
    if (!editing) return;
    setDraft(shape.props.text);
    cancelled.current = false;
    // After the double click that started editing has finished with the focus.
    const timer = setTimeout(() => {
      input.current?.focus();
      input.current?.select();
    });
    return () => clearTimeout(timer);
    // The draft starts from the text stored when editing begins, not from later writes.
    // eslint-disable-next-line react-hooks/exhaustive-deps -- see above
  }, [editing]);

  if (!editing) return children;

  const commit = () => {
    const current = editor.getShape(shape.id) as unknown as LabelShape | undefined;
    const text = current && committedLabelText(draft, current.props.text);
    if (!text) return;
    editor.markHistoryStoppingPoint("label text");
    updateDiagramShape(editor, { id: shape.id, type: "dg-label", props: { text } });
  };
  const leave = () => editor.setEditingShape(null);
  const rows = Math.max(layout.lines.length, layoutLabel(draft, shape.props.w, measureLabelText).lines.length);

  return (
    <Textarea
      ref={input}
      data-testid="dg-label-input"
      aria-label="Label text"
      value={draft}
      rows={rows}
      containerStyle={{ width: layout.textWidth }}
      onChange={(event) => setDraft(event.target.value)}
      {...stopCanvasEvents}
      onKeyDown={(event) => {
        event.stopPropagation();
        if (event.key === "Enter" && !event.shiftKey && !event.nativeEvent.isComposing) {
          event.preventDefault();
          commit();
          cancelled.current = true;
          leave();
        } else if (event.key === "Escape") {
          event.preventDefault();
          cancelled.current = true;
          leave();
        }
      }}
      onBlur={() => {
        if (!cancelled.current) commit();
        cancelled.current = false;
      }}
      // As many rows as the draft's layout has lines, so the label grows while typing.
      style={{
        ...labelTextStyle(shape.props.tone),
        width: layout.textWidth,
        minHeight: 0,
        border: "none",
        background: "transparent",
        boxShadow: "none",
        padding: 0,
        resize: "none",
        overflowWrap: "anywhere",
        whiteSpace: "pre-wrap",
        height: rows * LABEL_METRICS.lineHeight,
      }}
    />
  );
}
