// The tone switch above the one selected label.
import { useLayoutEffect, useRef, useState } from "react";
import { useEditor, useValue } from "tldraw";

import { Button } from "@/components/primitives/Button";

import { LABEL_TONE_ORDER, LABEL_TONES } from "../../model/labelLayout";
import type { LabelTone } from "../../model/records";
import { DARK_SURFACE } from "../darkSurface";
import { POPOVER_PANEL } from "../popoverPanel";
import { getDiagramShape, updateDiagramShape } from "../shapes/diagramRecords";
import { LabelGlyph } from "./LabelGlyph";

export function LabelToneBar() {
  const editor = useEditor();
  const bar = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  const state = useValue(
    "label tone bar",
    () => {
      const only = editor.getOnlySelectedShapeId();
      const label = only ? getDiagramShape(editor, only, "dg-label") : undefined;
      if (!label || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(label.id)) return null;
      const bounds = editor.getShapePageBounds(label.id);
      if (!bounds) return null;
      const anchor = editor.pageToViewport({ x: bounds.midX, y: bounds.minY });
      return { id: label.id, tone: label.props.tone, anchor, viewportWidth: editor.getViewportScreenBounds().w };
    },
    [editor],
  );
  useLayoutEffect(() => {
    if (bar.current) setWidth(bar.current.offsetWidth);
  }, [state?.id]);
  if (!state) return null;

  const choose = (tone: LabelTone) => {
    if (editor.getEditingShapeId() === state.id) editor.setEditingShape(null);
    if (tone === state.tone) return;
    editor.markHistoryStoppingPoint("label tone");
    updateDiagramShape(editor, { id: state.id, type: "dg-label", props: { tone } });
  };
  const left = Math.min(Math.max(12, state.anchor.x - width / 2), state.viewportWidth - width - 12);
  return (
    <div
      ref={bar}
      role="toolbar"
      aria-label="Label tone"
      onPointerDown={(event) => event.stopPropagation()}
      style={{
        ...POPOVER_PANEL,
        ...DARK_SURFACE,
        position: "absolute",
        left,
        top: Math.max(12, state.anchor.y - 48),
        zIndex: 400,
        display: "flex",
        gap: 4,
        padding: 4,
        pointerEvents: "all",
      }}
    >
      {LABEL_TONE_ORDER.map((tone) => (
        <Button key={tone} size="sm" variant="secondary" pressed={tone === state.tone} onClick={() => choose(tone)}>
          <LabelGlyph tone={tone} size={14} />
          {LABEL_TONES[tone].label}
        </Button>
      ))}
    </div>
  );
}
