// The boom's telescoping pole: the stops it slides between and the artwork redrawn at a length.
// The pole's sprite is authored at its longest; shorter, the inner tube slides into the middle
// one and the middle one (with its collar) half as far into the outer one.

export interface PoleTube {
  x: number;
  width: number;
}

export interface PoleTubes {
  inner: PoleTube;
  middle: PoleTube;
  collar: PoleTube;
}

const TUBE_IDS = { inner: "tube-inner", middle: "tube-middle", collar: "collar-1" } as const;

function rectTag(markup: string, id: string): string {
  const tag = markup.match(new RegExp(`<rect\\b[^>]*\\bid="${id}"[^>]*>`))?.[0];
  if (!tag) throw new Error(`boom-arm.svg requires authored tube or collar ${id}`);
  return tag;
}

const attribute = (tag: string, name: string): number => Number(tag.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1]);

export function readPoleTubes(markup: string): PoleTubes {
  const read = (id: string): PoleTube => {
    const tag = rectTag(markup, id);
    return { x: attribute(tag, "x"), width: attribute(tag, "width") };
  };
  const tubes = { inner: read(TUBE_IDS.inner), middle: read(TUBE_IDS.middle), collar: read(TUBE_IDS.collar) };
  if (!(tubes.middle.width > 2 * tubes.collar.width)) throw new Error("boom tubes need room for their collars");
  return tubes;
}

export interface PoleStops {
  shortestCm: number;
  longestCm: number;
}

export function poleStops(tubes: PoleTubes, longestCm: number, cmPerUnit: number): PoleStops {
  const travel = tubes.middle.width - 2 * tubes.collar.width;
  return { shortestCm: longestCm - 2 * travel * cmPerUnit, longestCm };
}

export const withinStops = (lengthCm: number, stops: PoleStops): boolean => lengthCm >= stops.shortestCm && lengthCm <= stops.longestCm;

export const clampToStops = (lengthCm: number, stops: PoleStops): number => Math.min(stops.longestCm, Math.max(stops.shortestCm, lengthCm));

export interface TelescopedPole {
  markup: string;
  // How much shorter than authored, in the sprite's units; its left edge is cut by this much.
  cutUnits: number;
  viewBoxWidth: number;
}

function shiftRect(markup: string, id: string, by: number): string {
  const tag = rectTag(markup, id);
  return markup.replace(
    tag,
    tag.replace(/\bx="([^"]*)"/, (_, x: string) => `x="${Number(x) + by}"`),
  );
}

export function telescopedPole(
  markup: string,
  lengthCm: number,
  stops: PoleStops,
  cmPerUnit: number,
  viewBox: { width: number; height: number },
): TelescopedPole {
  if (lengthCm >= stops.longestCm) return { markup, cutUnits: 0, viewBoxWidth: viewBox.width };
  const r = (stops.longestCm - lengthCm) / cmPerUnit;
  const width = viewBox.width - r;
  let moved = shiftRect(markup, TUBE_IDS.inner, r);
  moved = shiftRect(moved, TUBE_IDS.middle, r / 2);
  moved = shiftRect(moved, TUBE_IDS.collar, r / 2);
  moved = moved.replace(/<svg\b[^>]*>/, (tag) =>
    tag.replace(/\bviewBox="[^"]*"/, `viewBox="${r} 0 ${width} ${viewBox.height}"`).replace(/\bwidth="[^"]*"/, `width="${width}"`),
  );
  return { markup: moved, cutUnits: r, viewBoxWidth: width };
}
