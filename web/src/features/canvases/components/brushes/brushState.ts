// The session's brush settings, shared by the toolbar, the shape defaults, the eraser and the ring.
import { atom, DefaultDashStyle, type Editor } from "tldraw";

import type { BrushSubTool } from "../../model/brushes";

export type Pen = Exclude<BrushSubTool, "eraser">;

export const brushSubToolAtom = atom<BrushSubTool>("brushSubTool", "pencil");

export const brushThicknessAtoms = {
  pencil: atom("pencilThickness", 0.25),
  marker: atom("markerThickness", 0.5),
  highlight: atom("highlightThickness", 0.75),
  eraser: atom("eraserThickness", 0.5),
} as const;

export const brushOpacityAtoms = {
  pencil: atom("pencilOpacity", 1),
  marker: atom("markerOpacity", 1),
  highlight: atom("highlightOpacity", 1),
} as const;

export const brushFeatherAtoms = {
  pencil: atom("pencilFeather", 0),
  marker: atom("markerFeather", 0),
  highlight: atom("highlightFeather", 0),
} as const;

export const VECTOR_ERASER_TOOL = "vector-eraser";

export function selectBrushSubTool(editor: Editor, subTool: BrushSubTool): void {
  brushSubToolAtom.set(subTool);
  editor.setOpacityForNextShapes(subTool === "eraser" ? 1 : brushOpacityAtoms[subTool].get());
  if (subTool === "pencil" || subTool === "marker") {
    editor.setStyleForNextShapes(DefaultDashStyle, subTool === "pencil" ? "draw" : "solid");
    editor.setCurrentTool("draw");
  } else if (subTool === "highlight") {
    editor.setCurrentTool("highlight");
  } else {
    editor.setCurrentTool(VECTOR_ERASER_TOOL);
  }
}
