// Other participants' cursors drawn on the canvas with their names, the local pointer seeded in
// the middle of this user's view so that others see it before the mouse moves, and the gate
// that keeps background work out of the way while the user draws or edits.
import { useEffect } from "react";
import { CollaboratorCursorOverlayUtil, TLPOINTER_ID, type Editor, type TLCollaboratorCursorOverlay, type TLPointer } from "tldraw";

import { fitName } from "../model/cursorName";

let arrow: Path2D | null = null;
const cursorArrow = () => (arrow ??= new Path2D("M 0 0 L 18 7 L 10.2 10.2 L 7 18 Z"));

function sansFont(container: HTMLElement): string {
  const family = getComputedStyle(container).getPropertyValue("--tl-font-sans").trim();
  return family && !family.startsWith("var(") ? family : "'tldraw_sans', sans-serif";
}

function roundedRect(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, r: number) {
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, r);
}

export class CollaboratorCursorOverlay extends CollaboratorCursorOverlayUtil {
  override render(ctx: CanvasRenderingContext2D, overlays: TLCollaboratorCursorOverlay[]): void {
    const z = this.editor.getZoomLevel();
    const view = this.editor.getViewportPageBounds();
    const font = `500 ${this.options.fontSize}px ${sansFont(this.editor.getContainer())}`;
    for (const { props } of overlays) {
      const { x, y, color, name } = props;
      if (x < view.minX - 20 / z || y < view.minY - 24 / z || x > view.maxX - 20 / z || y > view.maxY - 24 / z) continue;
      ctx.save();
      ctx.translate(x, y);
      ctx.scale(1 / z, 1 / z);
      const path = cursorArrow();
      ctx.save();
      ctx.translate(1, 1.5);
      ctx.fillStyle = "rgba(0, 0, 0, 0.22)";
      ctx.fill(path);
      ctx.restore();
      ctx.strokeStyle = "#ffffff";
      ctx.lineWidth = 2.5;
      ctx.lineJoin = "round";
      ctx.stroke(path);
      ctx.fillStyle = color;
      ctx.fill(path);
      if (name) {
        ctx.font = font;
        const text = fitName(name, this.options.nameMaxWidth, font, (value) => ctx.measureText(value).width);
        const height = this.options.fontSize + 8;
        const width = ctx.measureText(text).width + 16;
        ctx.save();
        ctx.shadowColor = "rgba(0, 0, 0, 0.18)";
        ctx.shadowBlur = 4;
        ctx.shadowOffsetY = 1;
        ctx.fillStyle = color;
        roundedRect(ctx, 16, 21, width, height, 6);
        ctx.fill();
        ctx.restore();
        ctx.fillStyle = "#ffffff";
        ctx.textBaseline = "middle";
        ctx.fillText(text, 24, 21 + height / 2 + 0.5);
      }
      ctx.restore();
    }
  }
}

export const collaboratorCursorOverlays = [CollaboratorCursorOverlay] as const;

/** The kit's own DOM cursors are off: the overlay draws them. */
export const cursorComponentOverrides = { CollaboratorCursor: null } as const;

function seedPointer(editor: Editor): { x: number; y: number } {
  const centre = editor.getViewportPageBounds().center;
  editor.run(
    () => {
      const pointer = editor.store.get(TLPOINTER_ID) as TLPointer | undefined;
      if (pointer) editor.store.put([{ ...pointer, x: centre.x, y: centre.y, lastActivityTimestamp: Date.now(), meta: {} }]);
    },
    { history: "ignore" },
  );
  return { x: centre.x, y: centre.y };
}

export const RESEED_AFTER_MS = 1500;

export function useSeedLocalPointer(editor: Editor | null): void {
  useEffect(() => {
    if (!editor) return;
    let seeded: { x: number; y: number } | null = null;
    const frame = requestAnimationFrame(() => {
      seeded = seedPointer(editor);
    });
    const again = setTimeout(() => {
      const pointer = editor.store.get(TLPOINTER_ID) as TLPointer | undefined;
      if (!seeded || (pointer && Math.abs(pointer.x - seeded.x) < 0.01 && Math.abs(pointer.y - seeded.y) < 0.01)) seedPointer(editor);
    }, RESEED_AFTER_MS);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(again);
    };
  }, [editor]);
}

export interface PointerActivityTracker {
  isActive(): boolean;
  resync(): void;
  dispose(): void;
}

export function createPointerActivityTracker(container: HTMLElement | null): PointerActivityTracker {
  if (!container) return { isActive: () => true, resync: () => {}, dispose: () => {} };
  const down = new Set<number>();
  let stale = false;
  const forget = () => {
    stale = true;
    down.clear();
  };
  const onDown = (event: PointerEvent) => {
    stale = false;
    down.add(event.pointerId);
  };
  const onUp = (event: PointerEvent) => down.delete(event.pointerId);
  const onVisibility = () => {
    if (document.hidden) forget();
  };
  container.addEventListener("pointerdown", onDown, true);
  window.addEventListener("pointerup", onUp, true);
  window.addEventListener("pointercancel", onUp, true);
  window.addEventListener("blur", forget);
  document.addEventListener("visibilitychange", onVisibility);
  return {
    isActive: () => !stale || down.size > 0,
    resync: forget,
    dispose() {
      container.removeEventListener("pointerdown", onDown, true);
      window.removeEventListener("pointerup", onUp, true);
      window.removeEventListener("pointercancel", onUp, true);
      window.removeEventListener("blur", forget);
      document.removeEventListener("visibilitychange", onVisibility);
    },
  };
}

export function isUserInteracting(editor: Editor, tracker?: PointerActivityTracker | null): boolean {
  const pointerDown = editor.inputs.getIsPointing();
  if (!pointerDown) tracker?.resync();
  return (pointerDown && (tracker ? tracker.isActive() : true)) || editor.getEditingShapeId() !== null;
}

export function runWhenIdle(callback: () => void): void {
  if (typeof requestIdleCallback === "function") requestIdleCallback(() => callback(), { timeout: 1000 });
  else setTimeout(callback, 0);
}
