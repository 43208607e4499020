// The record a markup keeps once its pages are on its canvas, and what the editor says when a
// canvas that should hold them is empty (a canvas of another environment, or a lost room).
export interface MarkupRasterize {
  pageCount: number;
  completedAt: string;
  syncOrigin?: string;
}

export function readMarkupRasterize(content: unknown): MarkupRasterize | null {
  const value = (content as { markupRasterize?: unknown } | null)?.markupRasterize as Partial<Record<string, unknown>> | undefined;
  if (!value || typeof value !== "object" || typeof value.pageCount !== "number" || !(value.pageCount > 0)) return null;
  return {
    pageCount: value.pageCount,
    completedAt: typeof value.completedAt === "string" ? value.completedAt : "",
    ...(typeof value.syncOrigin === "string" && value.syncOrigin ? { syncOrigin: value.syncOrigin } : {}),
  };
}

export const EMPTY_CANVAS_TITLE = "This canvas is empty here";

export function emptyCanvasText(record: MarkupRasterize, currentOrigin: string): string {
  const pages = `This markup recorded ${record.pageCount} ${record.pageCount === 1 ? "page" : "pages"}`;
  if (record.syncOrigin && record.syncOrigin !== currentOrigin)
    return `${pages}, created on a different environment. Canvases are stored per environment, so those pages are not available here. Nothing has been changed or recreated.`;
  return `${pages}, and none of them are in this canvas. Nothing has been changed or recreated. Please report this so it can be looked at.`;
}
