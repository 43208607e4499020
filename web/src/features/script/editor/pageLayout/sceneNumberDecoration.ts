// Scene numbers in the page's right margin: every scene heading with text is counted, and shows
// its own number when it has one, else the count so far. Empty headings are neither numbered nor
// counted. The page hides the gutter when scene numbers are switched off.
import { Extension } from "@tiptap/core";
import type { Node as PMNode } from "@tiptap/pm/model";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

export const SCENE_NUMBER_GUTTER_CLASS = "scene-number-gutter";

export const sceneNumberDecorationKey = new PluginKey<DecorationSet>("sceneNumberDecoration");

function gutter(number: string): HTMLElement {
  const element = document.createElement("span");
  element.className = SCENE_NUMBER_GUTTER_CLASS;
  element.contentEditable = "false";
  element.setAttribute("aria-hidden", "true");
  element.textContent = `${number}.`;
  return element;
}

export function sceneNumbers(doc: PMNode): { pos: number; number: string }[] {
  const numbers: { pos: number; number: string }[] = [];
  let count = 0;
  doc.descendants((node, pos) => {
    if (node.type.name !== "sceneHeading") return !node.isTextblock;
    if (node.textContent.trim() === "") return false;
    count += 1;
    const own = typeof node.attrs.sceneNumber === "string" ? node.attrs.sceneNumber.trim() : "";
    numbers.push({ pos, number: own || String(count) });
    return false;
  });
  return numbers;
}

function decorate(doc: PMNode): DecorationSet {
  const found: Decoration[] = [];
  for (const { pos, number } of sceneNumbers(doc)) {
    const end = pos + (doc.nodeAt(pos)?.nodeSize ?? 0);
    found.push(Decoration.node(pos, end, { "data-scene-number": number }));
    found.push(Decoration.widget(pos + 1, () => gutter(number), { side: -1, key: `scene-number-${number}`, ignoreSelection: true }));
  }
  return DecorationSet.create(doc, found);
}

export const screenplaySceneNumberDecoration = Extension.create({
  name: "screenplaySceneNumberDecoration",
  addProseMirrorPlugins: () => [
    new Plugin<DecorationSet>({
      key: sceneNumberDecorationKey,
      state: {
        init: (_, state) => decorate(state.doc),
        apply: (tr, set) => (tr.docChanged ? decorate(tr.doc) : set),
      },
      props: { decorations: (state) => sceneNumberDecorationKey.getState(state) },
    }),
  ],
});
