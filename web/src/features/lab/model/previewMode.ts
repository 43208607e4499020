// The layouts page's preview switch, kept in the address's `preview` parameter.
export type PreviewMode = "normal" | "preview" | "clean";

const PARAM = "preview";

export function previewModeOf(search: URLSearchParams): PreviewMode {
  const value = search.get(PARAM);
  if (value === "1") return "preview";
  if (value === "clean") return "clean";
  return "normal";
}

/** The query with the mode written in; the other parameters stay. */
export function withPreviewMode(search: URLSearchParams, mode: PreviewMode): URLSearchParams {
  const next = new URLSearchParams(search);
  if (mode === "normal") next.delete(PARAM);
  else next.set(PARAM, mode === "preview" ? "1" : "clean");
  return next;
}

export function toggledPreviewMode(current: PreviewMode, mode: PreviewMode): PreviewMode {
  return current === mode ? "normal" : mode;
}
