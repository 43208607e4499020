// How a call sheet is being drawn: the editor's live sheet, the read-only shared view, or the
// markup that the PDF export prints. Only the editor shows editing controls.
import { createContext, useContext } from "react";

export type RenderMode = "editor" | "share" | "print";

export const RenderModeContext = createContext<RenderMode>("editor");

export function useRenderMode(): RenderMode {
  return useContext(RenderModeContext);
}
