// Which columns a change of one shape asks to lay out again: the column a card is created in,
// deleted from or resized in, and the columns a card moves out of and into. Connectors never
// ask, and a card moved within its column is left to whatever moved it.
import { CONNECTOR_TYPES } from "./columnLayout";

export interface ShapeFacts {
  type: string;
  parentId: string;
  props: object;
}

const SIZE_PROPS = ["w", "h", "scale"] as const;

const sizeChanged = (before: ShapeFacts, after: ShapeFacts) =>
  SIZE_PROPS.some((key) => (before.props as Record<string, unknown>)[key] !== (after.props as Record<string, unknown>)[key]);

/** The columns to lay out after `before` became `after` (null: not there), given which ids are columns. */
export function columnsToRelayout(before: ShapeFacts | null, after: ShapeFacts | null, isColumn: (id: string) => boolean): string[] {
  const shape = after ?? before;
  if (!shape || CONNECTOR_TYPES.has(shape.type)) return [];
  const parents =
    before && after
      ? before.parentId !== after.parentId
        ? [before.parentId, after.parentId]
        : sizeChanged(before, after)
          ? [after.parentId]
          : []
      : [shape.parentId];
  return parents.filter(isColumn);
}
