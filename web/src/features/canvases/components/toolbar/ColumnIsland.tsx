// The column's island: add another column, wrap the cards into lanes, rename it.
import { useEditor, useValue } from "tldraw";

import { createColumn, readColumnWrapHeight, setColumnWrap } from "../columns";
import type { ColumnShape } from "../shapes/reelmarkShapeTypes";
import { columnRenaming } from "../shotCard/canvasAtoms";
import { IslandChip, IslandDivider } from "./islandParts";

export function ColumnIsland() {
  const editor = useEditor();
  const column = useValue("selected column", () => editor.getOnlySelectedShape() as ColumnShape | null, [editor]);
  if (!column) return null;
  const wrapping = readColumnWrapHeight(column) !== null;
  return (
    <>
      <IslandChip label="Add" onClick={() => createColumn(editor)} />
      <IslandDivider />
      <IslandChip label="Wrap" active={wrapping} onClick={() => setColumnWrap(editor, column.id, !wrapping)} />
      <IslandChip label="Rename column" filled={false} onClick={() => columnRenaming.set(column.id)} />
    </>
  );
}
