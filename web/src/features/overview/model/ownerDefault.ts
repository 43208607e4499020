// The layout a project's owner gets on a new, empty overview: the overview widgets of the owner's
// project preset, in their order, without title blocks and hidden widget types.
import type { JsonObject } from "@/lib/preset/projectPreset";
import { resolveWidgetType } from "@/features/widgets/model/registry";
import { sizeFromSpan, WIDGET_SIZE_SLOTS } from "@/features/widgets/model/sizes";
import { PINNED_BLOCK_TYPES } from "./layoutBlock";

export interface SeedBlock {
  type: string;
  col_span: number;
  row_span: number;
}

const num = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

export function presetSeedBlocks(overviewBlocks: readonly JsonObject[] | null | undefined, hiddenTypes: ReadonlySet<string>): SeedBlock[] {
  if (!overviewBlocks) return [];
  return overviewBlocks
    .filter((block): block is JsonObject & { type: string } => typeof block.type === "string" && !PINNED_BLOCK_TYPES.has(block.type))
    .map((block, index) => ({ block, order: num(block.orderIndex, index) }))
    .sort((a, b) => a.order - b.order)
    .map(({ block }) => ({ type: block.type, col_span: num(block.colSpan, 4), row_span: num(block.rowSpan, 1) }))
    .filter((block) => !hiddenTypes.has(resolveWidgetType(block.type)));
}

/** The rows a seed inserts: in the given order, with the slots of each block's size. */
export function seedRows(blocks: readonly SeedBlock[]) {
  return blocks.map((block, index) => {
    const { slotW, slotH } = WIDGET_SIZE_SLOTS[sizeFromSpan(block.col_span, block.row_span)];
    return { ...block, order_index: index, slot_w: slotW, slot_h: slotH };
  });
}
