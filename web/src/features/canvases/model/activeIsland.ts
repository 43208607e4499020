// Which context island the toolbar shows: by the current tool, then the shape being edited,
// then the selection.

export type IslandKind =
  | "draw"
  | "shape"
  | "text"
  | "note"
  | "media-empty"
  | "media-player"
  | "column"
  | "colour"
  | "todo"
  | "shot-card"
  | "image"
  | "selection"
  | "rest";

export interface IslandShape {
  type: string;
  props?: Record<string, unknown>;
}

export interface IslandState {
  toolId: string;
  editing: IslandShape | null;
  selected: readonly IslandShape[];
}

const TOOL_KINDS: Record<string, IslandKind> = {
  draw: "draw",
  highlight: "draw",
  "vector-eraser": "draw",
  geo: "shape",
  arrow: "shape",
  line: "shape",
  text: "text",
  note: "note",
};

const SHAPE_KINDS: Record<string, IslandKind> = {
  "reelmark-column": "column",
  "reelmark-colour": "colour",
  "reelmark-todo": "todo",
  "reelmark-shot-card": "shot-card",
  image: "image",
  text: "text",
  note: "note",
  geo: "shape",
  arrow: "shape",
  line: "shape",
  draw: "draw",
  highlight: "draw",
};

export function resolveIslandKind({ toolId, editing, selected }: IslandState): IslandKind {
  const byTool = TOOL_KINDS[toolId];
  if (byTool) return byTool;
  if (!["select", "hand", "zoom"].includes(toolId)) return "rest";
  if (editing?.type === "text") return "text";
  if (editing?.type === "note") return "note";
  if (selected.length === 1) {
    const shape = selected[0]!;
    if (shape.type === "reelmark-media") return shape.props?.url && shape.props.kind === "video" ? "media-player" : "media-empty";
    return SHAPE_KINDS[shape.type] ?? "selection";
  }
  return selected.length > 1 ? "selection" : "rest";
}

export const TOOLBAR_SEPARATOR_ID = "|";

export interface LayoutItem {
  id: string;
  label: string;
  icon?: unknown;
}

/** The items shown for a layout: its own items, built-in ones named by id, and separators. */
export function mergeToolbarLayout<T extends LayoutItem>(
  builtIn: readonly T[],
  layout: ReadonlyArray<T | string>,
  separator: (id: string) => T,
): T[] {
  const ownIds = new Set(layout.filter((entry): entry is T => typeof entry !== "string").map((item) => item.id));
  const merged: T[] = [];
  let dividers = 0;
  for (const entry of layout) {
    if (typeof entry !== "string") merged.push(entry);
    else if (ownIds.has(entry)) continue;
    else if (entry === TOOLBAR_SEPARATOR_ID) merged.push(separator(`divider-${++dividers}`));
    else {
      const item = builtIn.find((candidate) => candidate.id === entry);
      if (item) merged.push(item);
    }
  }
  const isSeparator = (item: T) => !item.icon && item.label === "";
  return merged.filter((item, index) => {
    if (!isSeparator(item)) return true;
    const before = merged[index - 1];
    return (
      index > 0 &&
      index < merged.length - 1 &&
      !!before &&
      !isSeparator(before) &&
      merged.slice(index + 1).some((next) => !isSeparator(next))
    );
  });
}
