// Floor shapes (roads, dolly track and carpets) lie beneath every other shape of their parent, in their
// own relative order: a new floor shape goes above the other floor shapes but below the rest,
// and an arranging command cannot lift a floor shape over the rest or sink another shape
// under the floor.
import { getIndexAbove, getIndexBetween, type Editor, type IndexKey, type TLShape } from "tldraw";

const FLOOR_TYPES: ReadonlySet<string> = new Set(["dg-road", "dg-track"]);

export const isFloorShape = (shape: { type: string; props?: object }) =>
  FLOOR_TYPES.has(shape.type) || (shape.type === "dg-scenery" && (shape.props as { kind?: string } | undefined)?.kind === "carpet");

function floorIndex(editor: Editor, shape: TLShape): IndexKey {
  const siblings = editor
    .getSortedChildIdsForParent(shape.parentId)
    .map((id) => editor.getShape(id))
    .filter((s): s is TLShape => !!s && s.id !== shape.id);
  const firstOther = siblings.find((s) => !isFloorShape(s));
  if (isFloorShape(shape)) {
    if (!firstOther || shape.index < firstOther.index) return shape.index;
    const floorsBelow = siblings.filter((s) => isFloorShape(s) && s.index < firstOther.index);
    return getIndexBetween(floorsBelow[floorsBelow.length - 1]?.index, firstOther.index);
  }
  const floors = siblings.filter(isFloorShape);
  const topFloor = floors[floors.length - 1];
  if (!topFloor || shape.index > topFloor.index) return shape.index;
  const above = siblings.find((s) => s.index > topFloor.index && !isFloorShape(s));
  return above ? getIndexBetween(topFloor.index, above.index) : getIndexAbove(topFloor.index);
}

export function installFloorOrdering(editor: Editor): () => void {
  const place = (shape: TLShape) => {
    const index = floorIndex(editor, shape);
    return index === shape.index ? shape : { ...shape, index };
  };
  const offCreate = editor.sideEffects.registerBeforeCreateHandler("shape", place);
  const offChange = editor.sideEffects.registerBeforeChangeHandler("shape", (before, after) =>
    before.index === after.index && before.parentId === after.parentId ? after : place(after),
  );
  return () => {
    offCreate();
    offChange();
  };
}
