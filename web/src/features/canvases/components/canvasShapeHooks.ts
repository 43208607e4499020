// Hooks for the interactive HTML inside the program's own shapes: a tap that still lets a drag
// move the shape, the export's wait for shapes that load data, and whether the canvas is editable.
import { useEffect, useRef } from "react";
import { useDelaySvgExport, useEditor, useValue } from "tldraw";

const TAP_SLOP_PX = 6;

/** Pointer-down handler that calls `onTap` after a primary press released within a few pixels. */
export function useCanvasTap(onTap: () => void): (event: { button: number; clientX: number; clientY: number; pointerId: number }) => void {
  const latest = useRef(onTap);
  latest.current = onTap;
  const pending = useRef<(() => void) | null>(null);
  useEffect(() => () => pending.current?.(), []);
  return (event) => {
    pending.current?.();
    if (event.button !== 0) return;
    const { clientX, clientY, pointerId } = event;
    const onUp = (up: PointerEvent) => {
      if (up.pointerId !== pointerId) return;
      pending.current?.();
      if (Math.hypot(up.clientX - clientX, up.clientY - clientY) <= TAP_SLOP_PX) setTimeout(() => latest.current(), 0);
    };
    window.addEventListener("pointerup", onUp, true);
    pending.current = () => {
      window.removeEventListener("pointerup", onUp, true);
      pending.current = null;
    };
  };
}

/** Lets the kit's image export go ahead once `ready` is true; outside an export it does nothing. */
export function useSignalExportReady(ready: boolean): void {
  const signal = useDelaySvgExport();
  useEffect(() => {
    if (ready) signal();
  }, [ready, signal]);
}

export function useCanvasCanEdit(): boolean {
  const editor = useEditor();
  return useValue("can edit", () => !editor.getIsReadonly(), [editor]);
}
