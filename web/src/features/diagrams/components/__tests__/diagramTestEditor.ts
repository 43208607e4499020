// A headless editor on the diagram page's own store and shapes, for tests of what the page's code
// does to a plan. Import it after the test has stood in for `CSS.supports`, which the canvas kit
// reads as it loads.
import { Editor, SelectTool } from "tldraw";

import { createDiagramStore, withKitUtils } from "../diagramStore";
import { BINDING_UTILS, SHAPE_UTILS } from "../diagramUtils";

export function diagramTestEditor(): Editor {
  return new Editor({
    store: createDiagramStore(SHAPE_UTILS, BINDING_UTILS),
    ...withKitUtils(SHAPE_UTILS, BINDING_UTILS),
    tools: [SelectTool],
    getContainer: () => document.body,
  });
}
