// Which clicks may be clicks that hit nothing. A click on a control is not; neither is one on a
// drawing surface (a canvas, or the canvas kit's board), where clicking empty space selects,
// deselects or draws.
const CONTROLS = "button, a, input, [role='button'], [tabindex]";
const CANVAS_SURFACES = "canvas, .tl-container, [data-canvas-surface]";

export function isDeadClickTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  return target.closest(CONTROLS) === null && target.closest(CANVAS_SURFACES) === null;
}
