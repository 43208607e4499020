// A comment's text as the kit's rich text: one paragraph per line, with each picked mention as a
// mention node (its person's id and the name shown), and back again for display and editing.
import type { TLRichText } from "tldraw";

export interface Mention {
  id: string;
  name: string;
}

export type BodyPart = { kind: "text"; text: string } | { kind: "mention"; id: string; label: string };

interface Node {
  type?: unknown;
  text?: unknown;
  attrs?: { id?: unknown; label?: unknown };
  content?: unknown;
}

type ParagraphNode = { type: "paragraph"; content?: unknown[] };

function paragraphOf(line: string, mentions: readonly Mention[]): ParagraphNode {
  const names = [...new Set(mentions.map((mention) => mention.name))].filter(Boolean).sort((a, b) => b.length - a.length);
  const content: unknown[] = [];
  let rest = line;
  while (rest) {
    let first: { at: number; mention: Mention } | null = null;
    for (const name of names) {
      const at = rest.indexOf(`@${name}`);
      if (at >= 0 && (!first || at < first.at)) first = { at, mention: mentions.find((m) => m.name === name)! };
    }
    if (!first) {
      content.push({ type: "text", text: rest });
      break;
    }
    if (first.at > 0) content.push({ type: "text", text: rest.slice(0, first.at) });
    content.push({ type: "mention", attrs: { id: first.mention.id, label: first.mention.name } });
    rest = rest.slice(first.at + first.mention.name.length + 1);
  }
  return content.length ? { type: "paragraph", content } : { type: "paragraph" };
}

/** The rich text of typed text, trimmed at both ends; the mentions still named in it become mention nodes. */
export function composeCommentBody(text: string, mentions: readonly Mention[]): TLRichText {
  return {
    type: "doc",
    content: text
      .trim()
      .split("\n")
      .map((line) => paragraphOf(line, mentions)),
  };
}

function partsOf(node: Node, into: BodyPart[]): void {
  if (node.type === "text" && typeof node.text === "string") into.push({ kind: "text", text: node.text });
  else if (node.type === "mention" && typeof node.attrs?.id === "string") {
    const label = typeof node.attrs.label === "string" ? node.attrs.label : node.attrs.id;
    into.push({ kind: "mention", id: node.attrs.id, label });
  } else if (node.type === "hardBreak") into.push({ kind: "text", text: "\n" });
  else if (Array.isArray(node.content))
    for (const child of node.content) if (child && typeof child === "object") partsOf(child as Node, into);
}

/** The lines of a body, each a list of text and mention parts; unknown nodes give their text. */
export function commentBodyLines(body: TLRichText): BodyPart[][] {
  return body.content.map((block) => {
    const parts: BodyPart[] = [];
    if (block && typeof block === "object") partsOf(block as Node, parts);
    return parts;
  });
}

/** A body as plain text, mentions written as "@" and their name: what an edit starts from. */
export function commentBodyText(body: TLRichText): string {
  return commentBodyLines(body)
    .map((parts) => parts.map((part) => (part.kind === "text" ? part.text : `@${part.label}`)).join(""))
    .join("\n");
}

/** The people a body mentions, each once. */
export function commentBodyMentions(body: TLRichText): Mention[] {
  const found = new Map<string, Mention>();
  for (const part of commentBodyLines(body).flat()) if (part.kind === "mention") found.set(part.id, { id: part.id, name: part.label });
  return [...found.values()];
}

/**
 * The mention being typed at the caret: an "@" at the start of the text or after a space,
 * followed by the query up to the caret (no spaces in it), or null.
 */
export function mentionQueryAt(text: string, caret: number): { start: number; query: string } | null {
  const before = text.slice(0, caret);
  const match = /(^|\s)@([^\s@]*)$/.exec(before);
  if (!match) return null;
  return { start: caret - match[2]!.length - 1, query: match[2]! };
}
