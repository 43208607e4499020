// The rectangle of the maximise button that the shell's snap-layout overlay covers, in physical
// pixels. The shell ignores a request older than the newest it applied, so seq rises page-wide.

export interface SnapLayoutTarget {
  x: number;
  y: number;
  width: number;
  height: number;
  seq: number;
}

export interface CssRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

let lastSeq = 0;
let owner: symbol | null = null;

export function nextSnapSeq(): number {
  lastSeq += 1;
  return lastSeq;
}

export function snapTargetOf(rect: CssRect, devicePixelRatio: number, seq: number): SnapLayoutTarget {
  const ratio = devicePixelRatio > 0 && Number.isFinite(devicePixelRatio) ? devicePixelRatio : 1;
  return {
    x: Math.round(rect.left * ratio),
    y: Math.round(rect.top * ratio),
    width: Math.round(rect.width * ratio),
    height: Math.round(rect.height * ratio),
    seq,
  };
}

export function emptySnapTarget(seq: number): SnapLayoutTarget {
  return { x: 0, y: 0, width: 0, height: 0, seq };
}

/** Makes the caller the current owner of the overlay; the latest mounted caption buttons win. */
export function claimSnapOwner(): symbol {
  owner = Symbol("snap-target-owner");
  return owner;
}

/** Gives up ownership; true when the token still owned the overlay and so must clear it. */
export function releaseSnapOwner(token: symbol): boolean {
  if (owner !== token) return false;
  owner = null;
  return true;
}
