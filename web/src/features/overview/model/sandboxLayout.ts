// The overview inside the preset sandbox: its blocks live in the preset draft, not the backend.
import type { JsonObject } from "@/lib/preset/projectPreset";
import { sizeFromSpan, WIDGET_SIZE_SLOTS } from "@/features/widgets/model/sizes";
import { textOrNull } from "@/lib/util/unknownText";
import { PINNED_BLOCK_TYPES, type LayoutBlock, type TextAlign } from "./layoutBlock";

const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const ALIGNS: readonly string[] = ["left", "center", "right"];

/** The draft's overview blocks as the page shows them, without pinned blocks; null when it has none. */
export function sandboxBlocks(draftBlocks: readonly JsonObject[] | null | undefined, projectId: string): LayoutBlock[] | null {
  if (!draftBlocks || draftBlocks.length === 0) return null;
  const usable = draftBlocks.filter((block) => typeof block.type === "string" && !PINNED_BLOCK_TYPES.has(block.type));
  const sorted = usable.map((block, index) => ({ block, order: num(block.orderIndex) ?? index })).sort((a, b) => a.order - b.order);
  return sorted.map(({ block, order }, index) => {
    const type = block.type as string;
    const colSpan = num(block.colSpan) ?? 4;
    const rowSpan = num(block.rowSpan) ?? 1;
    const derived = WIDGET_SIZE_SLOTS[sizeFromSpan(colSpan, rowSpan)];
    const align = textOrNull(block.textAlign);
    return {
      id: `sandbox-${type}-${index}`,
      projectId,
      type,
      orderIndex: order,
      colSpan,
      rowSpan,
      slotX: 0,
      slotY: 0,
      slotW: num(block.slotW) ?? derived.slotW,
      slotH: num(block.slotH) ?? derived.slotH,
      customTitle: textOrNull(block.customTitle),
      contentHtml: textOrNull(block.contentHtml),
      textAlign: align !== null && ALIGNS.includes(align) ? (align as TextAlign) : null,
    };
  });
}

/** The blocks as the draft stores them. */
export function sandboxDraft(blocks: readonly LayoutBlock[]): JsonObject[] {
  return blocks
    .filter((block) => !PINNED_BLOCK_TYPES.has(block.type))
    .map((block, index) => ({
      type: block.type,
      colSpan: block.colSpan,
      rowSpan: block.rowSpan ?? 1,
      orderIndex: block.orderIndex ?? index,
      customTitle: block.customTitle ?? null,
      contentHtml: block.contentHtml ?? null,
      textAlign: block.textAlign ?? null,
      slotW: block.slotW ?? null,
      slotH: block.slotH ?? null,
    }));
}
