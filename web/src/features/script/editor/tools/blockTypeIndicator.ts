// The active block: a class on the top-level block that holds the whole selection and, beside it,
// a button with its type that opens the element picker.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey, TextSelection, type EditorState } from "@tiptap/pm/state";
import { Decoration, DecorationSet, type EditorView } from "@tiptap/pm/view";

import { typeIcon, typeLabel } from "./blockLabels";
import { requestElementPicker } from "./editorEvents";
import { releaseToolIcons, toolIcon } from "./toolIcon";
import { topLevelBlockAt, type TopLevelBlock } from "./topLevelBlocks";

const KNOWN_TYPES: ReadonlySet<string> = new Set([
  "sceneHeading",
  "action",
  "character",
  "dialogue",
  "parenthetical",
  "transition",
  "shot",
  "centered",
  "section",
  "synopsis",
  "note",
  "pageBreak",
]);

export function activeBlock(state: EditorState): TopLevelBlock | null {
  const { from, to } = state.selection;
  const block = topLevelBlockAt(state.doc, from);
  if (!block || to > block.pos + block.node.nodeSize) return null;
  return block;
}

function indicatorButton(view: EditorView, block: TopLevelBlock): HTMLElement {
  const type = block.node.type.name;
  const label = typeLabel(type);
  const button = document.createElement("button");
  button.type = "button";
  button.className = `block-type-indicator block-type-indicator-${type}`;
  button.contentEditable = "false";
  button.dataset.blockType = type;
  button.title = `${label}: click to change type`;
  button.setAttribute("aria-label", `${label}. Click to change block type.`);
  button.append(toolIcon(typeIcon(type)));
  button.addEventListener("mousedown", (event) => event.preventDefault());
  button.addEventListener("click", (event) => {
    event.preventDefault();
    const current = activeBlock(view.state);
    if (!current || current.pos !== block.pos || !current.node.isTextblock) return;
    view.dispatch(view.state.tr.setSelection(TextSelection.create(view.state.doc, block.pos + 1)));
    view.focus();
    const box = button.getBoundingClientRect();
    requestElementPicker(view, { left: box.right + 6, top: box.top - 2 });
  });
  return button;
}

function decorations(state: EditorState, view: EditorView | null): DecorationSet {
  const block = activeBlock(state);
  if (!block) return DecorationSet.empty;
  const end = block.pos + block.node.nodeSize;
  const found = [Decoration.node(block.pos, end, { class: "is-active-block" })];
  const type = block.node.type.name;
  if (view?.editable && KNOWN_TYPES.has(type) && block.node.isTextblock) {
    found.push(
      Decoration.widget(block.pos + 1, () => indicatorButton(view, block), {
        side: -1,
        key: `indicator-${type}-${block.pos}`,
        ignoreSelection: true,
        destroy: releaseToolIcons,
      }),
    );
  }
  return DecorationSet.create(state.doc, found);
}

export const blockTypeIndicatorKey = new PluginKey("blockTypeIndicator");

export const blockTypeIndicator = Extension.create({
  name: "blockTypeIndicator",
  addProseMirrorPlugins() {
    let view: EditorView | null = null;
    return [
      new Plugin({
        key: blockTypeIndicatorKey,
        view(editorView) {
          view = editorView;
          return {};
        },
        props: { decorations: (state) => decorations(state, view) },
      }),
    ];
  },
});
