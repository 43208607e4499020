// The screenplay document: the editor's tree of typed elements, in the editor's JSON form. A text
// element holds runs of text with marks; a dual dialogue holds a left and a right column.
export type MarkType = "bold" | "italic" | "underline" | "inlineNote";

export interface Mark {
  type: MarkType;
  attrs?: Record<string, unknown>;
}

export interface TextRun {
  type: "text";
  text: string;
  marks?: Mark[];
}

export type TextElementType =
  | "sceneHeading"
  | "action"
  | "character"
  | "dialogue"
  | "parenthetical"
  | "transition"
  | "shot"
  | "centered"
  | "section"
  | "synopsis"
  | "note";

// Any node of the tree; nodes of types this model does not know are carried along and skipped.
export interface ScreenplayNode {
  type: string;
  attrs?: Record<string, unknown>;
  content?: ScreenplayNode[];
  text?: string;
  marks?: Mark[];
}

export interface ScreenplayDocument {
  type: "doc";
  content: ScreenplayNode[];
}

// Elements written upper-case in every output.
export const UPPERCASE_NODE_TYPES: ReadonlySet<string> = new Set(["sceneHeading", "character", "transition", "shot"]);

export const SPEECH_NODE_TYPES: ReadonlySet<string> = new Set(["character", "dialogue", "parenthetical"]);

export function textRun(text: string, marks: MarkType[] = []): TextRun {
  return marks.length ? { type: "text", text, marks: marks.map((type) => ({ type })) } : { type: "text", text };
}

export function textElement(type: TextElementType, runs: TextRun[], attrs?: Record<string, unknown>): ScreenplayNode {
  const node: ScreenplayNode = { type };
  if (attrs) node.attrs = attrs;
  const content = runs.filter((run) => run.text !== "");
  if (content.length) node.content = content;
  return node;
}

export function emptyScreenplay(): ScreenplayDocument {
  return { type: "doc", content: [{ type: "action" }] };
}

export function runsOf(node: ScreenplayNode): TextRun[] {
  return (node.content ?? []).filter((child): child is TextRun => child.type === "text" && typeof child.text === "string");
}

export function plainText(node: ScreenplayNode): string {
  return runsOf(node)
    .map((run) => run.text)
    .join("");
}

export function hasMark(run: TextRun, type: MarkType): boolean {
  return (run.marks ?? []).some((mark) => mark.type === type);
}

export function stringAttr(node: ScreenplayNode, name: string): string | null {
  const value = node.attrs?.[name];
  return typeof value === "string" && value.trim() ? value : null;
}
