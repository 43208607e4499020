// The preview's place in the canvas's page layer: above every shape (the kit stacks shapes from
// twice its per-page shape limit upwards), the dark plate first and the beams over it.
import type { Editor } from "tldraw";

export const previewLayerZ = (editor: Editor) => editor.options.maxShapesPerPage * 4;
