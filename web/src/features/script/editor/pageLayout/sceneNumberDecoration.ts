// Scene numbers in the page's right margin: every scene heading with text is counted, and shows
// its own number when it has one, else the count so far. Empty headings are neither numbered nor
// counted. The page hides the gutter when scene numbers are switched off.
import { Extension } from "@tiptap/core";
import type { Node as PMNode } from "@tiptap/pm/model";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

export const SCENE_NUMBER_GUTTER_CLASS = "scene-number-gutter";

interface SceneNumbers {
  numbers: { pos: number; number: string }[];
  set: DecorationSet;
}

export const sceneNumberDecorationKey = new PluginKey<SceneNumbers>("sceneNumberDecoration");

function gutter(number: string): HTMLElement {
  const element = document.createElement("span");
  element.className = SCENE_NUMBER_GUTTER_CLASS;
  element.contentEditable = "false";
  element.setAttribute("aria-hidden", "true");
  element.textContent = `${number}.`;
  return element;
}

// Scene headings are top-level blocks.
export function sceneNumbers(doc: PMNode): { pos: number; number: string }[] {
  const numbers: { pos: number; number: string }[] = [];
  let count = 0;
  doc.forEach((node, pos) => {
    if (node.type.name !== "sceneHeading" || node.textContent.trim() === "") return;
    count += 1;
    const own = typeof node.attrs.sceneNumber === "string" ? node.attrs.sceneNumber.trim() : "";
    numbers.push({ pos, number: own || String(count) });
  });
  return numbers;
}

// The heading's number attribute and its gutter widget.
const MARKS_PER_HEADING = 2;

function decorate(doc: PMNode, numbers: { pos: number; number: string }[]): DecorationSet {
  const found: Decoration[] = [];
  for (const { pos, number } of numbers) {
    const end = pos + (doc.nodeAt(pos)?.nodeSize ?? 0);
    found.push(Decoration.node(pos, end, { "data-scene-number": number }));
    found.push(Decoration.widget(pos + 1, () => gutter(number), { side: -1, key: `scene-number-${number}`, ignoreSelection: true }));
  }
  return DecorationSet.create(doc, found);
}

export const screenplaySceneNumberDecoration = Extension.create({
  name: "screenplaySceneNumberDecoration",
  addProseMirrorPlugins: () => [
    new Plugin<SceneNumbers>({
      key: sceneNumberDecorationKey,
      state: {
        init: (_, state) => {
          const numbers = sceneNumbers(state.doc);
          return { numbers, set: decorate(state.doc, numbers) };
        },
        apply(tr, old) {
          if (!tr.docChanged) return old;
          const numbers = sceneNumbers(tr.doc);
          // Typing in a scene moves the numbers without changing them: the old marks, moved along,
          // spare the view from drawing every number again. A step that replaces a heading itself
          // (a new scene-number attribute) drops its marks while mapping, so those are drawn anew.
          const moved =
            numbers.length === old.numbers.length &&
            numbers.every((scene, i) => scene.number === old.numbers[i]!.number && scene.pos === tr.mapping.map(old.numbers[i]!.pos));
          if (moved) {
            const set = old.set.map(tr.mapping, tr.doc);
            if (set.find().length === numbers.length * MARKS_PER_HEADING) return { numbers, set };
          }
          return { numbers, set: decorate(tr.doc, numbers) };
        },
      },
      props: { decorations: (state) => sceneNumberDecorationKey.getState(state)?.set },
    }),
  ],
});
