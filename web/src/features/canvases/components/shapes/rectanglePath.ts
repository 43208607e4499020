/** The outline the kit strokes around a selected box-shaped card. */
export function rectanglePath(w: number, h: number): Path2D {
  const path = new Path2D();
  path.rect(0, 0, w, h);
  return path;
}
