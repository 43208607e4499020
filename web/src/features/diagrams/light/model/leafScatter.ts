// The leaf scatter of a foliage pattern: leaves laid out in 120 cm cells, each cell from its own
// seeded generator, so any window onto the pattern shows the same leaves in the same places.
import { cellRandom } from "./seededRandom";

// Three leaf outlines in a unit frame: x across, y along the leaf from -1 to 1.
export const LEAF_SHAPES = [
  "M0 -1 C.68 -.73 .67 .25 0 1 C-.48 .39 -.76 -.5 0 -1Z",
  "M0 -1 C.24 -.65 .49 -.07 .15 .59 L0 1 C-.09 .42 -.4 .03 -.29 -.37Z",
  "M0 -1 C.22 -.82 .16 -.63 .37 -.63 C.72 -.64 .38 -.28 .57 -.2 C.85 -.04 .36 .26 .35 .47 C.32 .78 .1 .67 0 1 C-.14 .68 -.51 .79 -.4 .41 C-.85 .18 -.56 -.06 -.42 -.19 C-.68 -.46 -.4 -.64 -.22 -.62Z",
] as const;

export interface Leaf {
  x: number;
  y: number;
  angle: number;
  length: number;
  width: number;
  shape: number;
}

export interface Bounds {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
}

export const LEAF_CELL_CM = 120;
// Clusters reach at most 42 cm and leaves 16 cm past a cell's centre, so a cell 90 cm outside the
// bounds can still drop a leaf inside them.
const CELL_MARGIN_CM = 90;
const LEAF_MARGIN_CM = 18;

export const cellRange = (min: number, max: number) => ({
  first: Math.floor((min - CELL_MARGIN_CM) / LEAF_CELL_CM),
  last: Math.floor((max + CELL_MARGIN_CM) / LEAF_CELL_CM),
});

export function scatterLeaves(seed: string, bounds: Bounds): Leaf[] {
  const rows = cellRange(bounds.minY, bounds.maxY);
  const columns = cellRange(bounds.minX, bounds.maxX);
  const inside = (x: number, y: number) =>
    x >= bounds.minX - LEAF_MARGIN_CM &&
    x <= bounds.maxX + LEAF_MARGIN_CM &&
    y >= bounds.minY - LEAF_MARGIN_CM &&
    y <= bounds.maxY + LEAF_MARGIN_CM;
  const leaves: Leaf[] = [];
  for (let row = rows.first; row <= rows.last; row++) {
    for (let column = columns.first; column <= columns.last; column++) {
      const r = cellRandom(seed, column, row);
      const clusters = 1 + Math.floor(r() * 3);
      for (let c = 0; c < clusters; c++) {
        const cx = (column + r()) * LEAF_CELL_CM;
        const cy = (row + r()) * LEAF_CELL_CM;
        const radius = 12 + r() * 30;
        const count = 9 + Math.floor(r() * 18);
        for (let l = 0; l < count; l++) {
          const direction = r() * 2 * Math.PI;
          const distance = Math.sqrt(r()) * radius;
          const angle = r() * 2 * Math.PI;
          const length = 4 + r() * 12;
          const width = 2 + r() * 5;
          const shape = Math.floor(r() * 3);
          const x = cx + Math.cos(direction) * distance;
          const y = cy + Math.sin(direction) * distance;
          if (inside(x, y)) leaves.push({ x, y, angle, length, width, shape });
        }
      }
    }
  }
  return leaves;
}
