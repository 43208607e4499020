// The tops of a block's visual lines, relative to its first line. Boxes of the scene number and
// the block tools (positioned on their own) are not lines of the text.
function coincides(a: DOMRect, b: DOMRect): boolean {
  return (
    Math.abs(a.left - b.left) <= 0.5 &&
    Math.abs(a.top - b.top) <= 0.5 &&
    Math.abs(a.width - b.width) <= 0.5 &&
    Math.abs(a.height - b.height) <= 0.5
  );
}

function positionedBoxes(element: Element): DOMRect[] {
  return Array.from(element.querySelectorAll("*"))
    .filter((child) => ["absolute", "fixed"].includes(getComputedStyle(child).position))
    .flatMap((child) => Array.from(child.getClientRects()));
}

export function measureLineTops(element: Element): number[] {
  const range = element.ownerDocument.createRange();
  range.selectNodeContents(element);
  const ignored = positionedBoxes(element);
  const tops: number[] = [];
  for (const box of Array.from(range.getClientRects())) {
    if (box.height <= 0 || ignored.some((other) => coincides(box, other))) continue;
    const last = tops[tops.length - 1];
    if (last !== undefined && box.top < last + 1) continue;
    tops.push(box.top);
  }
  const first = tops[0];
  if (first === undefined || tops.length < 2) return [];
  return tops.map((top) => top - first);
}
