// A note on a run of text inside a block: a coloured span that keeps its colour and author.
import { Mark, mergeAttributes } from "@tiptap/core";

import { noteColor } from "./noteColor";

export const InlineNote = Mark.create({
  name: "inlineNote",
  addAttributes: () => ({
    color: {
      default: "yellow",
      parseHTML: (element: HTMLElement) => element.getAttribute("data-color") ?? "yellow",
      renderHTML: (attributes: Record<string, unknown>) => ({ "data-color": String(attributes.color) }),
    },
    authorId: {
      default: null,
      parseHTML: (element: HTMLElement) => element.getAttribute("data-author-id"),
      renderHTML: (attributes: Record<string, unknown>) => (attributes.authorId ? { "data-author-id": String(attributes.authorId) } : {}),
    },
  }),
  parseHTML: () => [{ tag: "span.inline-note" }],
  renderHTML: ({ mark, HTMLAttributes }) => {
    const color = noteColor(mark.attrs.color);
    return ["span", mergeAttributes(HTMLAttributes, { class: `inline-note inline-note-${color}` }), 0];
  },
});
