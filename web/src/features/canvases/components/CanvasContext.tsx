// What every canvas component knows about the canvas it sits on. The mirror copies the latest
// provider's values for code outside components (tool handlers, file import).
import { createContext, useContext, type ReactNode } from "react";

export type CanvasMode = "whiteboard" | "diagram" | "slides" | "markup" | "storyboard" | "diagram-lab";

export interface CanvasContextValue {
  documentId: string;
  projectId: string;
  mode: CanvasMode;
  hideComments: boolean;
  commentAccess?: "write" | "read";
}

const DEFAULT_CONTEXT: CanvasContextValue = { documentId: "", projectId: "", mode: "whiteboard", hideComments: false };

export const canvasContextMirror: CanvasContextValue = { ...DEFAULT_CONTEXT };

const CanvasContext = createContext<CanvasContextValue>(DEFAULT_CONTEXT);

export function CanvasContextProvider({ value, children }: { value: Partial<CanvasContextValue>; children: ReactNode }) {
  const full = { ...DEFAULT_CONTEXT, ...value };
  Object.assign(canvasContextMirror, full);
  return <CanvasContext.Provider value={full}>{children}</CanvasContext.Provider>;
}

export function useCanvasContext(): CanvasContextValue {
  return useContext(CanvasContext);
}
