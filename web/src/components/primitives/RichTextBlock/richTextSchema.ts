// The rich text of text blocks and announcements: the standard nodes and marks, a coloured text
// style and paragraph alignment. Stored HTML is only ever shown after being parsed into this
// schema, which keeps the formatting it knows and drops everything else (scripts, event
// handlers, images, frames, links), so stored markup is never inserted as it is.
import { Editor, type Extensions } from "@tiptap/core";
import TextAlign from "@tiptap/extension-text-align";
import { Color, TextStyle } from "@tiptap/extension-text-style";
import StarterKit from "@tiptap/starter-kit";

export type RichTextAlign = "left" | "center" | "right";

export function richTextExtensions(): Extensions {
  return [
    StarterKit.configure({ heading: { levels: [1, 2, 3] }, link: false, codeBlock: false, code: false }),
    TextStyle,
    Color,
    TextAlign.configure({ types: ["heading", "paragraph"], alignments: ["left", "center", "right"] }),
  ];
}

/** The HTML as the schema keeps it: known formatting only. */
export function normalizeRichText(html: string): string {
  const editor = new Editor({ element: null, extensions: richTextExtensions(), content: html });
  try {
    return editor.getHTML();
  } finally {
    editor.destroy();
  }
}
