// What a documentation page says in backticks: each code span and code block, read by a Markdown
// parser, so that a backtick inside code or an escaped one counts as the page shows it.
import { fromMarkdown } from "mdast-util-from-markdown";

export interface CodeMention {
  /** The line of the page the span or block starts on, from 1. */
  line: number;
  /** The text between the backticks. */
  text: string;
  /** The span or block as the page writes it, backticks and fences included. */
  source: string;
  /** A code span within a line, not a code block. */
  inline: boolean;
}

interface MarkdownNode {
  type: string;
  value?: string;
  position?: { start: { line: number; offset?: number }; end: { offset?: number } };
  children?: MarkdownNode[];
}

function collect(markdown: string, node: MarkdownNode, into: CodeMention[]) {
  const { value, position } = node;
  if ((node.type === "inlineCode" || node.type === "code") && value !== undefined && position) {
    const source = markdown.slice(position.start.offset, position.end.offset);
    into.push({ line: position.start.line, text: value, source, inline: node.type === "inlineCode" });
  }
  for (const child of node.children ?? []) collect(markdown, child, into);
}

export function codeMentions(markdown: string): CodeMention[] {
  const mentions: CodeMention[] = [];
  collect(markdown, fromMarkdown(markdown), mentions);
  return mentions;
}
