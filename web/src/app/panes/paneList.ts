// Which panes the keep-alive host keeps mounted, where each one points, and which side of a split
// it sits on.
import type { Location } from "react-router-dom";

import type { SplitSide, SplitState } from "../tabs/model/state";

export interface Pane {
  key: string;
  location: Location;
  side: SplitSide | null;
  visible: boolean;
  focused: boolean;
}

/** A pane that is not the current route sees the path it was last left at. */
export function paneLocationOf(path: string, key: string): Location {
  try {
    const url = new URL(path, "http://pane.invalid");
    return { pathname: url.pathname, search: url.search, hash: url.hash, state: null, key };
  } catch {
    return { pathname: path, search: "", hash: "", state: null, key };
  }
}

/** Takes in the newly shown page and the split's recorded pages; the same set when nothing is new. */
export function nextVisited(
  visited: readonly string[],
  segment: string | null,
  split: SplitState | undefined,
  pages: Readonly<Record<string, string>>,
): readonly string[] {
  const candidates = [segment, split?.leftKey, split?.rightKey].filter(
    (key): key is string => key != null && (key === segment || pages[key] !== undefined),
  );
  const fresh = candidates.filter((key, index) => !visited.includes(key) && candidates.indexOf(key) === index);
  return fresh.length === 0 ? visited : [...visited, ...fresh];
}

/** The listed keys in order without repeats: visited pages still open, the current page, the split's sides. */
export function paneKeys(
  visited: readonly string[],
  segment: string | null,
  split: SplitState | undefined,
  pages: Readonly<Record<string, string>>,
): string[] {
  const keys: string[] = [];
  const add = (key: string | null | undefined) => {
    if (key != null && !keys.includes(key)) keys.push(key);
  };
  for (const key of visited) if (pages[key] !== undefined) add(key);
  add(segment);
  add(split?.leftKey);
  add(split?.rightKey);
  return keys;
}

export interface PanePlanInput {
  visited: readonly string[];
  /** The current segment when the route is kept alive, else null. */
  keptSegment: string | null;
  segment: string;
  currentKey: string;
  /** The live location applies to the current key on a kept-alive or document route. */
  liveApplies: boolean;
  live: Location;
  split: SplitState | undefined;
  pages: Readonly<Record<string, string>>;
  pathOf(key: string): string;
  /** Reads a recorded path into a location; the host keeps one per pane and path. */
  locationOf?: (path: string, key: string) => Location;
}

export function planPanes({
  visited,
  keptSegment,
  segment,
  currentKey,
  liveApplies,
  live,
  split,
  pages,
  pathOf,
  locationOf = paneLocationOf,
}: PanePlanInput): Pane[] {
  return paneKeys(visited, keptSegment, split, pages).map((key) => {
    const location = key === currentKey && liveApplies ? live : locationOf(pages[key] ?? pathOf(key), key);
    const side: SplitSide | null = split ? (key === split.leftKey ? "left" : key === split.rightKey ? "right" : null) : null;
    const visible = split ? side !== null : key === segment;
    const focused = split ? side !== null && side === split.focus : key === segment;
    return { key, location, side, visible, focused };
  });
}
