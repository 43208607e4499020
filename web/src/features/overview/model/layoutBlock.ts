// One block of a project page's layout as the page holds it, and the row of `layout_blocks`
// it comes from.
import { getWidgetDefinition } from "@/features/widgets/model/registry";

export const OVERVIEW_PAGE_KEY = "project_overview";

export type TextAlign = "left" | "center" | "right";

export interface LayoutBlock {
  id: string;
  projectId: string;
  type: string;
  orderIndex?: number;
  colSpan: number;
  rowSpan?: number;
  slotW?: number | null;
  slotH?: number | null;
  slotX?: number | null;
  slotY?: number | null;
  customTitle?: string | null;
  contentHtml?: string | null;
  textAlign?: TextAlign | null;
}

export interface LayoutBlockRow {
  id: string;
  project_id: string;
  page_key: string;
  type: string;
  order_index: number | null;
  col_span: number | null;
  row_span: number | null;
  slot_w: number | null;
  slot_h: number | null;
  slot_x: number | null;
  slot_y: number | null;
  custom_title: string | null;
  content_html: string | null;
  text_align: TextAlign | null;
}

export function blockFromRow(row: LayoutBlockRow): LayoutBlock {
  return {
    id: row.id,
    projectId: row.project_id,
    type: row.type,
    orderIndex: row.order_index ?? 0,
    colSpan: row.col_span ?? 4,
    rowSpan: row.row_span ?? 1,
    slotW: row.slot_w,
    slotH: row.slot_h,
    slotX: row.slot_x,
    slotY: row.slot_y,
    customTitle: row.custom_title,
    contentHtml: row.content_html,
    textAlign: row.text_align,
  };
}

/** The blocks that are not widgets, with their labels. */
export const LAYOUT_BLOCK_TYPES: Readonly<Record<string, string>> = {
  "project-title": "Project Title",
  "project-actions": "Project Actions",
  spacer: "Spacer",
  "section-header": "Section Header",
  "body-text": "Body Text",
  separator: "Separator",
};

/** Blocks that stay in front of the page whatever layout is applied. */
export const PINNED_BLOCK_TYPES: ReadonlySet<string> = new Set(["project-title", "project-actions"]);

export function blockLabel(type: string): string {
  return getWidgetDefinition(type)?.title ?? LAYOUT_BLOCK_TYPES[type] ?? type;
}

/** Slot width of a 12-column span where a block gives no slots. */
export const SLOT_WIDTH_BY_COL_SPAN: Readonly<Record<number, number>> = { 4: 2, 6: 4, 8: 4, 12: 8 };

/** The starter layout of an empty overview, as rows without project and page. */
export const STARTER_LAYOUT = [
  { order_index: 0, type: "shot-completion", col_span: 4, row_span: 1, slot_w: 2, slot_h: 2 },
  { order_index: 1, type: "production-countdown", col_span: 4, row_span: 1, slot_w: 2, slot_h: 2 },
  { order_index: 2, type: "pending-crew", col_span: 4, row_span: 1, slot_w: 2, slot_h: 2 },
  { order_index: 3, type: "scene-readiness", col_span: 12, row_span: 2, slot_w: 4, slot_h: 4 },
] as const;

export function blockToRow(block: LayoutBlock, pageKey: string): LayoutBlockRow {
  return {
    id: block.id,
    project_id: block.projectId,
    page_key: pageKey,
    type: block.type,
    order_index: block.orderIndex ?? null,
    col_span: block.colSpan,
    row_span: block.rowSpan ?? null,
    slot_w: block.slotW ?? null,
    slot_h: block.slotH ?? null,
    slot_x: block.slotX ?? null,
    slot_y: block.slotY ?? null,
    custom_title: block.customTitle ?? null,
    content_html: block.contentHtml ?? null,
    text_align: block.textAlign ?? null,
  };
}
