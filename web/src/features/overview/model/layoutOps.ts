// The changes a layout goes through, as pure functions of the block list.
import {
  getWidgetDefinition,
  HIDDEN_WIDGET_TYPES,
  isWidgetAlias,
  KNOWN_WIDGET_TYPES,
  resolveWidgetType,
} from "@/features/widgets/model/registry";
import {
  sizeFromSlots,
  sizeFromSpan,
  slotsOfBlock,
  WIDGET_SIZE_SLOTS,
  WIDGET_SIZE_SPANS,
  type WidgetSize,
} from "@/features/widgets/model/sizes";
import { PINNED_BLOCK_TYPES, SLOT_WIDTH_BY_COL_SPAN, type LayoutBlock } from "./layoutBlock";

const order = (block: LayoutBlock) => block.orderIndex ?? 0;

/** Sorted by order, stable for equal indexes. */
export function sortByOrder(blocks: readonly LayoutBlock[]): LayoutBlock[] {
  return [...blocks].sort((a, b) => order(a) - order(b));
}

const renumber = (blocks: readonly LayoutBlock[]) => blocks.map((block, index) => ({ ...block, orderIndex: index }));

/** The active block moved to the over block's place, all renumbered; null when nothing moves. */
export function moveBlock(blocks: readonly LayoutBlock[], activeId: string, overId: string): LayoutBlock[] | null {
  if (activeId === overId) return null;
  const sorted = sortByOrder(blocks);
  const from = sorted.findIndex((block) => block.id === activeId);
  const to = sorted.findIndex((block) => block.id === overId);
  if (from < 0 || to < 0) return null;
  const [moved] = sorted.splice(from, 1);
  sorted.splice(to, 0, moved as LayoutBlock);
  return renumber(sorted);
}

export function resizeBlock(blocks: readonly LayoutBlock[], id: string, size: WidgetSize): LayoutBlock[] {
  const { colSpan, rowSpan } = WIDGET_SIZE_SPANS[size];
  const { slotW, slotH } = WIDGET_SIZE_SLOTS[size];
  return blocks.map((block) => (block.id === id ? { ...block, colSpan, rowSpan, slotW, slotH } : block));
}

/** 1 + the largest order on the page (a block without one counts as -1): 0 on an empty page. */
export function nextOrderIndex(blocks: readonly LayoutBlock[]): number {
  return 1 + blocks.reduce((max, block) => Math.max(max, block.orderIndex ?? -1), -1);
}

export interface NewBlockShape {
  colSpan: number;
  rowSpan: number;
  slotW: number;
  slotH: number;
}

/** Spans and slots of a block being added: the widget's default size, overridden by what was given. */
export function newBlockShape(type: string, given: { colSpan?: number; slotW?: number; slotH?: number } = {}): NewBlockShape {
  const definition = getWidgetDefinition(type);
  const defaults: NewBlockShape = definition
    ? { ...WIDGET_SIZE_SPANS[definition.default_size], ...WIDGET_SIZE_SLOTS[definition.default_size] }
    : { colSpan: given.colSpan ?? 4, rowSpan: 1, slotW: SLOT_WIDTH_BY_COL_SPAN[given.colSpan ?? 4] ?? 4, slotH: 2 };
  const slotW = given.slotW ?? defaults.slotW;
  const slotH = given.slotH ?? defaults.slotH;
  const bySlots = sizeFromSlots(slotW, slotH);
  return {
    colSpan: given.colSpan ?? defaults.colSpan,
    rowSpan: bySlots ? WIDGET_SIZE_SPANS[bySlots].rowSpan : defaults.rowSpan,
    slotW,
    slotH,
  };
}

export function sameIdsInOrder(a: readonly LayoutBlock[], b: readonly LayoutBlock[]): boolean {
  return a.length === b.length && a.every((block, index) => block.id === b[index]?.id);
}

export const isWidgetType = (type: string) => KNOWN_WIDGET_TYPES.has(type);

/**
 * The blocks the grid draws, in order: hidden widget types are left out, and an alias block is
 * left out when the type it stands for is on the page as well.
 */
export function visibleBlocks(blocks: readonly LayoutBlock[], hiddenTypes: ReadonlySet<string>): LayoutBlock[] {
  const present = new Set(blocks.map((block) => block.type));
  return sortByOrder(blocks).filter((block) => {
    const resolved = resolveWidgetType(block.type);
    if (hiddenTypes.has(resolved)) return false;
    return !(isWidgetAlias(block.type) && present.has(resolved));
  });
}

/** The hidden types: those of the registry plus widgets whose page is switched off. */
export function hiddenWidgetTypes(dependentPageOff: (type: string) => boolean): ReadonlySet<string> {
  const hidden = new Set(HIDDEN_WIDGET_TYPES);
  for (const type of KNOWN_WIDGET_TYPES) if (dependentPageOff(type)) hidden.add(resolveWidgetType(type));
  return hidden;
}

export interface PresetBlock {
  type: string;
  colSpan: number;
  rowSpan?: number;
}

/** The pinned blocks kept in front, renumbered, and the preset's blocks placed after them. */
export function presetLayout(
  shown: readonly LayoutBlock[],
  preset: readonly PresetBlock[],
  projectId: string,
): { kept: LayoutBlock[]; placed: (LayoutBlock & NewBlockShape)[] } {
  const kept = renumber(sortByOrder(shown).filter((block) => PINNED_BLOCK_TYPES.has(block.type)));
  const placed = preset.map((block, index) => {
    const size = sizeFromSpan(block.colSpan, block.rowSpan ?? 1);
    return {
      id: `preset-${index}`,
      projectId,
      type: block.type,
      orderIndex: kept.length + index,
      ...WIDGET_SIZE_SPANS[size],
      ...WIDGET_SIZE_SLOTS[size],
      slotX: 0,
      slotY: 0,
    };
  });
  return { kept, placed };
}

/** The update each block of a layout batch sends: its place in the list and its size. */
export function batchUpdates(blocks: readonly LayoutBlock[]) {
  return blocks.map((block, index) => {
    const { slotW, slotH } = slotsOfBlock(block);
    return { id: block.id, order_index: index, col_span: block.colSpan, row_span: block.rowSpan ?? 1, slot_w: slotW, slot_h: slotH };
  });
}
