// The options bar over a single selected track, free dolly, wall or door.
import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { useEditor, useValue, type Editor, type TLShapeId } from "tldraw";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

import { addDollyCamera, addTrackDolly } from "./bindings/dollies";
import { changeDoor, insertOpening } from "./bindings/openingOnWall";
import { DgIcon } from "./DgIcon";
import { POPOVER_PANEL } from "./popoverPanel";
import { bindingsTo, getDiagramShape } from "./shapes/diagramRecords";

interface BarContent {
  title: string;
  wrap: boolean;
  controls: ReactNode;
}

function barFor(editor: Editor, id: TLShapeId): BarContent | null {
  const shape = editor.getShape(id);
  if (!shape) return null;
  const dolly = getDiagramShape(editor, id, "dg-dolly");
  if (dolly && !bindingsTo(editor, id, "dg-camera-on-dolly").length) {
    return {
      title: "Dolly Options",
      wrap: true,
      controls: (
        <Button size="sm" variant="secondary" onClick={() => addDollyCamera(editor, id)}>
          <DgIcon name="video" size={18} /> Add camera
        </Button>
      ),
    };
  }
  if (getDiagramShape(editor, id, "dg-track")) {
    return {
      title: "Track Options",
      wrap: true,
      controls: (
        <Button size="sm" variant="secondary" onClick={() => addTrackDolly(editor, id)}>
          Add dolly
        </Button>
      ),
    };
  }
  if (getDiagramShape(editor, id, "dg-wall")) {
    return {
      title: "Wall Options",
      wrap: false,
      controls: (
        <>
          <LabeledTooltip label="Add window">
            <Button
              size="sm"
              variant="ghost"
              style={{ width: 40 }}
              aria-label="Add window"
              onClick={() => insertOpening(editor, id, false)}
            >
              <DgIcon name="wall-window" size={18} />
            </Button>
          </LabeledTooltip>
          <span style={{ width: 1, height: 24, background: "rgba(236, 232, 228, 0.2)" }} />
          <LabeledTooltip label="Add door">
            <Button size="sm" variant="ghost" style={{ width: 40 }} aria-label="Add door" onClick={() => insertOpening(editor, id, true)}>
              <DgIcon name="wall-door" size={18} />
            </Button>
          </LabeledTooltip>
        </>
      ),
    };
  }
  const door = getDiagramShape(editor, id, "dg-window")?.props.door;
  if (door) {
    return {
      title: "Door Options",
      wrap: true,
      controls: (
        <>
          <Button
            size="sm"
            variant="secondary"
            aria-label="Flip hinge"
            onClick={() => changeDoor(editor, id, (d) => ({ ...d, hinge: d.hinge === "start" ? "end" : "start" }))}
          >
            Hinge: {door.hinge}
          </Button>
          <Button
            size="sm"
            variant="secondary"
            aria-label="Flip swing"
            onClick={() => changeDoor(editor, id, (d) => ({ ...d, swing: d.swing === 1 ? -1 : 1 }))}
          >
            Swing: {door.swing === 1 ? "right" : "left"}
          </Button>
          <Button
            size="sm"
            variant="secondary"
            aria-pressed={door.open}
            aria-label={door.open ? "Close door" : "Open door"}
            onClick={() => changeDoor(editor, id, (d) => ({ ...d, open: !d.open }))}
          >
            {door.open ? "Open" : "Closed"}
          </Button>
        </>
      ),
    };
  }
  return null;
}

export function ShapeOptionsBar() {
  const editor = useEditor();
  const bar = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  const state = useValue(
    "shape options bar",
    () => {
      const selected = editor.getSelectedShapeIds();
      if (selected.length !== 1 || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(selected[0]!)) return null;
      const id = selected[0]!;
      const content = barFor(editor, id);
      const bounds = editor.getShapePageBounds(id);
      if (!content || !bounds) return null;
      const anchor = editor.pageToViewport({ x: bounds.midX, y: bounds.minY });
      return { id, content, anchor, viewportWidth: editor.getViewportScreenBounds().w };
    },
    [editor],
  );
  useLayoutEffect(() => {
    const element = bar.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setWidth(element.offsetWidth));
    observer.observe(element);
    setWidth(element.offsetWidth);
    return () => observer.disconnect();
  }, [state?.id, state?.content.title]);
  if (!state) return null;
  const left = Math.min(Math.max(12, state.anchor.x - width / 2), state.viewportWidth - width - 12);
  return (
    <div
      ref={bar}
      role="toolbar"
      aria-label={state.content.title}
      onPointerDown={(e) => e.stopPropagation()}
      style={{
        position: "absolute",
        left,
        top: Math.max(60, state.anchor.y - 54),
        maxWidth: state.viewportWidth - 24,
        zIndex: 400,
        display: "flex",
        flexWrap: state.content.wrap ? "wrap" : "nowrap",
        alignItems: "center",
        justifyContent: "center",
        gap: 6,
        padding: 6,
        ...POPOVER_PANEL,
      }}
    >
      {state.content.controls}
    </div>
  );
}
