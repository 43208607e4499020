// Every change to a layout: each takes a layout and returns a new one (the input is never
// changed); when its preconditions fail it returns the layout it was given.
import {
  createBlock,
  isSingletonKind,
  randomId,
  type BlockConfig,
  type CallsheetBlock,
  type CallsheetLayout,
  type CallsheetPage,
  type IdSource,
} from "./layout";

export interface LayoutChange {
  layout: CallsheetLayout;
  /** The block to select afterwards; absent when the selection stays as it is. */
  select?: string | null;
}

const withPages = (layout: CallsheetLayout, pages: CallsheetPage[]): CallsheetLayout => ({ ...layout, pages });

function locate(layout: CallsheetLayout, blockId: string): { pageIndex: number; blockIndex: number } | null {
  for (const [pageIndex, page] of layout.pages.entries()) {
    const blockIndex = page.blocks.findIndex((block) => block.id === blockId);
    if (blockIndex >= 0) return { pageIndex, blockIndex };
  }
  return null;
}

export const hasBlockOfKind = (layout: CallsheetLayout, type: string) =>
  layout.pages.some((page) => page.blocks.some((block) => block.type === type));

/** A header goes to the top of the first page, any other kind to the end of the last page. */
export function addBlock(layout: CallsheetLayout, type: string, newId: IdSource = randomId): LayoutChange {
  if (isSingletonKind(type) && hasBlockOfKind(layout, type)) return { layout };
  const block = createBlock(type, newId);
  const pages = layout.pages.length > 0 ? [...layout.pages] : [{ id: newId(), blocks: [] }];
  const at = type === "header" ? 0 : pages.length - 1;
  const page = pages[at] as CallsheetPage;
  pages[at] = { ...page, blocks: type === "header" ? [block, ...page.blocks] : [...page.blocks, block] };
  return { layout: withPages(layout, pages), select: block.id };
}

export function moveBlockOnPage(layout: CallsheetLayout, blockId: string, direction: "up" | "down"): CallsheetLayout {
  const found = locate(layout, blockId);
  if (!found) return layout;
  const page = layout.pages[found.pageIndex] as CallsheetPage;
  const target = found.blockIndex + (direction === "up" ? -1 : 1);
  if (target < 0 || target >= page.blocks.length) return layout;
  const blocks = [...page.blocks];
  [blocks[found.blockIndex], blocks[target]] = [blocks[target] as CallsheetBlock, blocks[found.blockIndex] as CallsheetBlock];
  return withPages(
    layout,
    layout.pages.map((each, index) => (index === found.pageIndex ? { ...each, blocks } : each)),
  );
}

/** Appends the block to the neighbouring page; "next" from the last page opens a new page. */
export function moveBlockToPage(
  layout: CallsheetLayout,
  blockId: string,
  direction: "previous" | "next",
  newId: IdSource = randomId,
): CallsheetLayout {
  const found = locate(layout, blockId);
  if (!found) return layout;
  if (direction === "previous" && found.pageIndex === 0) return layout;
  const pages = layout.pages.map((page) => ({ ...page, blocks: [...page.blocks] }));
  if (direction === "next" && found.pageIndex === pages.length - 1) pages.push({ id: newId(), blocks: [] });
  const [block] = (pages[found.pageIndex] as CallsheetPage).blocks.splice(found.blockIndex, 1);
  (pages[found.pageIndex + (direction === "next" ? 1 : -1)] as CallsheetPage).blocks.push(block as CallsheetBlock);
  return withPages(layout, pages);
}

export function duplicateBlock(layout: CallsheetLayout, blockId: string, newId: IdSource = randomId): LayoutChange {
  const found = locate(layout, blockId);
  if (!found) return { layout };
  const page = layout.pages[found.pageIndex] as CallsheetPage;
  const original = page.blocks[found.blockIndex] as CallsheetBlock;
  if (isSingletonKind(original.type)) return { layout };
  const copy: CallsheetBlock = { id: newId(), type: original.type, config: structuredClone(original.config) };
  const blocks = [...page.blocks];
  blocks.splice(found.blockIndex + 1, 0, copy);
  return {
    layout: withPages(
      layout,
      layout.pages.map((each, index) => (index === found.pageIndex ? { ...each, blocks } : each)),
    ),
    select: copy.id,
  };
}

export function deleteBlock(layout: CallsheetLayout, blockId: string, selectedBlockId: string | null): LayoutChange {
  if (!locate(layout, blockId)) return { layout };
  const pages = layout.pages.map((page) => ({ ...page, blocks: page.blocks.filter((block) => block.id !== blockId) }));
  return selectedBlockId === blockId ? { layout: withPages(layout, pages), select: null } : { layout: withPages(layout, pages) };
}

function mapBlock(layout: CallsheetLayout, blockId: string, change: (block: CallsheetBlock) => CallsheetBlock): CallsheetLayout {
  if (!locate(layout, blockId)) return layout;
  return withPages(
    layout,
    layout.pages.map((page) => ({ ...page, blocks: page.blocks.map((block) => (block.id === blockId ? change(block) : block)) })),
  );
}

/** The block's configuration replaced whole. */
export function replaceBlockConfig(layout: CallsheetLayout, blockId: string, config: BlockConfig): CallsheetLayout {
  return mapBlock(layout, blockId, (block) => ({ ...block, config }));
}

export function toggleBlockHidden(layout: CallsheetLayout, blockId: string): CallsheetLayout {
  return mapBlock(layout, blockId, (block) => ({ ...block, config: { ...block.config, hidden: block.config.hidden !== true } }));
}

/**
 * Lays the blocks out again in the given order, the header first, spread evenly over the existing
 * pages: each takes the block count divided by the page count, rounded up, so trailing pages may
 * end up empty. Blocks the order does not name keep their relative order after the named ones, so
 * none is ever lost.
 */
export function reorderBlocks(layout: CallsheetLayout, orderedIds: readonly string[]): CallsheetLayout {
  const all = layout.pages.flatMap((page) => page.blocks);
  if (layout.pages.length === 0) return layout;
  const byId = new Map(all.map((block) => [block.id, block]));
  const named = [...new Set(orderedIds)].flatMap((id) => {
    const block = byId.get(id);
    return block ? [block] : [];
  });
  const namedIds = new Set(named.map((block) => block.id));
  let order = [...named, ...all.filter((block) => !namedIds.has(block.id))];
  const header = order.find((block) => block.type === "header");
  if (header && order[0] !== header) order = [header, ...order.filter((block) => block !== header)];
  const share = Math.ceil(order.length / layout.pages.length);
  return withPages(
    layout,
    layout.pages.map((page, index) => ({ ...page, blocks: order.slice(index * share, (index + 1) * share) })),
  );
}

/** The section list's order after dropping one row on another, over every block id in page order. */
export function orderAfterDrop(layout: CallsheetLayout, draggedId: string, targetId: string): string[] {
  const ids = layout.pages.flatMap((page) => page.blocks.map((block) => block.id));
  const from = ids.indexOf(draggedId);
  const to = ids.indexOf(targetId);
  if (from < 0 || to < 0 || from === to) return ids;
  ids.splice(from, 1);
  ids.splice(to, 0, draggedId);
  return ids;
}
