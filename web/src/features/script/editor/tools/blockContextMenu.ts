// A right click on a block asks for the block actions menu; a read-only or locked script shows
// no menu at all, not even the browser's.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";

import { requestContextMenu } from "./editorEvents";
import { topLevelBlockAt } from "./topLevelBlocks";

export const blockContextMenu = Extension.create({
  name: "blockContextMenu",
  addProseMirrorPlugins: () => [
    new Plugin({
      key: new PluginKey("blockContextMenu"),
      props: {
        handleDOMEvents: {
          contextmenu(view, event) {
            const found = view.posAtCoords({ left: event.clientX, top: event.clientY });
            const block = found ? topLevelBlockAt(view.state.doc, found.inside >= 0 ? found.inside : found.pos) : null;
            if (!block) return false;
            event.preventDefault();
            if (!view.editable) return true;
            requestContextMenu(view, {
              x: event.clientX,
              y: event.clientY,
              blockType: block.node.type.name,
              blockPos: block.pos,
              blockIndex: block.index,
            });
            return true;
          },
        },
      },
    }),
  ],
});
