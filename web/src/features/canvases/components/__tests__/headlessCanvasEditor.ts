// A kit editor with the default shapes and no page around it, for tests of what code does to a
// canvas's records.
import { createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } from "tldraw";

export function headlessCanvasEditor(): Editor {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  return new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
}
