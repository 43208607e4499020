// The screenplay's node types. Each renders as a div (or h1–h3, or hr) with the class that parses
// it back, so copy and paste between screenplay editors keeps every element's type and attributes.
import { mergeAttributes, Node, type Attributes } from "@tiptap/core";

import { noteColor } from "./noteColor";

interface TextBlockSpec {
  name: string;
  className: string;
  defining?: boolean;
  attributes?: Attributes;
}

function textBlock({ name, className, defining = false, attributes = {} }: TextBlockSpec) {
  return Node.create({
    name,
    group: "block",
    content: "inline*",
    defining,
    addAttributes: () => attributes,
    parseHTML: () => [{ tag: `div.${className}` }],
    renderHTML: ({ HTMLAttributes }) => ["div", mergeAttributes(HTMLAttributes, { class: className }), 0],
  });
}

function dataAttribute(name: string, fallback: string | null = null) {
  return {
    default: fallback,
    parseHTML: (element: HTMLElement) => element.getAttribute(`data-${name}`) ?? fallback,
    renderHTML: (attributes: Record<string, unknown>) => {
      const value = attributes[camel(name)];
      return value === null || value === undefined ? {} : { [`data-${name}`]: String(value) };
    },
  };
}

function camel(name: string): string {
  return name.replace(/-([a-z])/g, (_, letter: string) => letter.toUpperCase());
}

export const SceneHeading = textBlock({
  name: "sceneHeading",
  className: "scene-heading",
  defining: true,
  attributes: { sceneNumber: dataAttribute("scene-number") },
});
export const Action = textBlock({ name: "action", className: "action" });
export const Character = textBlock({
  name: "character",
  className: "character",
  defining: true,
  attributes: { extension: dataAttribute("extension") },
});
export const Dialogue = textBlock({ name: "dialogue", className: "dialogue" });
export const Parenthetical = textBlock({ name: "parenthetical", className: "parenthetical" });
export const Transition = textBlock({ name: "transition", className: "transition", defining: true });
export const Centered = textBlock({ name: "centered", className: "centered" });
export const Shot = textBlock({ name: "shot", className: "shot", defining: true });
export const Synopsis = textBlock({ name: "synopsis", className: "synopsis" });

export const Note = Node.create({
  name: "note",
  group: "block",
  content: "inline*",
  addAttributes: () => ({
    color: {
      default: "yellow",
      parseHTML: (element: HTMLElement) => element.getAttribute("data-color") ?? "yellow",
      renderHTML: (attributes: Record<string, unknown>) => ({ "data-color": String(attributes.color) }),
    },
    authorId: dataAttribute("author-id"),
  }),
  parseHTML: () => [{ tag: "div.script-note" }],
  renderHTML: ({ node, HTMLAttributes }) => {
    const color = noteColor(node.attrs.color);
    return ["div", mergeAttributes(HTMLAttributes, { class: `script-note script-note-${color}` }), 0];
  },
});

export const PageBreak = Node.create({
  name: "pageBreak",
  group: "block",
  atom: true,
  selectable: true,
  parseHTML: () => [{ tag: "hr.page-break" }],
  renderHTML: ({ HTMLAttributes }) => ["hr", mergeAttributes(HTMLAttributes, { class: "page-break" })],
});

function sectionLevel(value: unknown): 1 | 2 | 3 {
  const level = Math.trunc(Number(value));
  return level === 2 || level === 3 ? level : 1;
}

export const Section = Node.create({
  name: "section",
  group: "block",
  content: "inline*",
  addAttributes: () => ({ level: { default: 1, rendered: false } }),
  parseHTML: () => ([1, 2, 3] as const).map((level) => ({ tag: `h${level}.section`, attrs: { level } })),
  renderHTML: ({ node, HTMLAttributes }) => [
    `h${sectionLevel(node.attrs.level)}`,
    mergeAttributes(HTMLAttributes, { class: "section" }),
    0,
  ],
});

export const DualDialogueColumn = Node.create({
  name: "dualDialogueColumn",
  group: "dualColumn",
  content: "(character | parenthetical | dialogue)+",
  parseHTML: () => [{ tag: "div.dual-column" }],
  renderHTML: ({ HTMLAttributes }) => ["div", mergeAttributes(HTMLAttributes, { class: "dual-column" }), 0],
});

export const DualDialogue = Node.create({
  name: "dualDialogue",
  group: "block",
  content: "dualDialogueColumn{2}",
  parseHTML: () => [{ tag: "div.dual-dialogue" }],
  renderHTML: ({ HTMLAttributes }) => ["div", mergeAttributes(HTMLAttributes, { class: "dual-dialogue" }), 0],
});

// Scene heading first: it is the schema's default block, so an empty document holds one.
export const SCREENPLAY_NODES = [
  SceneHeading,
  Action,
  Character,
  Dialogue,
  Parenthetical,
  Transition,
  Centered,
  Shot,
  Note,
  PageBreak,
  Section,
  Synopsis,
  DualDialogueColumn,
  DualDialogue,
];
