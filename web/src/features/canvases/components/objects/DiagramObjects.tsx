// The objects panel as a diagram editor shows it: the panel, the "Show objects" button while it
// is closed, the F key that toggles it, and drops of its cards onto the board.
import Package from "lucide-react/icons/package";
import { useEffect, useState } from "react";
import { useEditor } from "tldraw";

import { eventKey } from "@/lib/util/eventKey";

import type { FixtureItem } from "../../model/fixtureCatalogue";
import { FIXTURE_DRAG_TYPE, droppedFixture, placeFixture } from "../placeFixture";
import { inTextEntry } from "../toolbar/CanvasKeyboardShortcuts";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { DiagramObjectsPanel } from "./DiagramObjectsPanel";

export function DiagramObjects() {
  const editor = useEditor();
  const [open, setOpen] = useState(false);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey || event.altKey || event.shiftKey || event.repeat || eventKey(event) !== "f") return;
      if (!editor.getIsFocused() || editor.getEditingShapeId() || inTextEntry(event.target)) return;
      event.preventDefault();
      event.stopPropagation();
      setOpen((was) => !was);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [editor]);

  useEffect(() => {
    const container = editor.getContainer();
    const carriesFixture = (event: DragEvent) => !!event.dataTransfer?.types.includes(FIXTURE_DRAG_TYPE);
    const onDragOver = (event: DragEvent) => {
      if (!carriesFixture(event)) return;
      event.preventDefault();
      event.dataTransfer!.dropEffect = "copy";
    };
    const onDrop = (event: DragEvent) => {
      if (!carriesFixture(event)) return;
      event.preventDefault();
      event.stopPropagation();
      const dropped = droppedFixture(event.dataTransfer!.getData(FIXTURE_DRAG_TYPE));
      if (dropped) placeFixture(editor, dropped.fixture, editor.screenToPage({ x: event.clientX, y: event.clientY }), dropped.natural);
    };
    container.addEventListener("dragover", onDragOver, true);
    container.addEventListener("drop", onDrop, true);
    return () => {
      container.removeEventListener("dragover", onDragOver, true);
      container.removeEventListener("drop", onDrop, true);
    };
  }, [editor]);

  const addAtCentre = (fixture: FixtureItem) => placeFixture(editor, fixture, editor.getViewportPageBounds().center);

  return (
    <>
      <DiagramObjectsPanel open={open} onClose={() => setOpen(false)} onAddFixture={addAtCentre} />
      {open ? null : (
        <button
          type="button"
          title="Show objects"
          aria-label="Show objects"
          onPointerDown={(event) => event.stopPropagation()}
          onClick={() => setOpen(true)}
          style={{
            position: "absolute",
            zIndex: 100,
            top: 10,
            left: 10,
            width: 40,
            height: 40,
            display: "grid",
            placeItems: "center",
            borderRadius: 12,
            border: theme.pillBorder,
            background: theme.pillBg,
            color: theme.text,
            cursor: "pointer",
            boxShadow: theme.pillShadow,
          }}
        >
          <Package size={18} />
        </button>
      )}
    </>
  );
}
