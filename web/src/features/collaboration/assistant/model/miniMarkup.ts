// The small markup assistant answers are written in, parsed into blocks the page renders as
// elements (never as HTML): "1. " lines are numbered items, "- " lines bullets, other non-blank
// lines paragraphs; inside a line **bold** and [label](url) links. A link keeps its target only
// when the URL is an absolute http or https address; otherwise its label stays as plain text.
export type Inline = { kind: "text"; text: string } | { kind: "bold"; text: string } | { kind: "link"; label: string; href: string };

export type Block = { kind: "paragraph"; content: Inline[] } | { kind: "ordered" | "bullets"; items: Inline[][] };

const NUMBERED = /^\d+\.\s/;
const BULLET = /^-\s/;
// A link's label has no brackets; its URL no blanks or closing parenthesis.
const TOKEN = /\*\*(.+?)\*\*|\[([^\]\n]+)\]\(([^)\s]+)\)/g;

/** The URL when it may be opened: absolute http or https only. */
export function safeLinkHref(raw: string): string | null {
  try {
    const url = new URL(raw);
    return url.protocol === "http:" || url.protocol === "https:" ? url.href : null;
  } catch {
    return null;
  }
}

function pushText(into: Inline[], text: string): void {
  if (text === "") return;
  const last = into.at(-1);
  if (last?.kind === "text") last.text += text;
  else into.push({ kind: "text", text });
}

export function parseInline(line: string): Inline[] {
  const out: Inline[] = [];
  let at = 0;
  for (const match of line.matchAll(TOKEN)) {
    pushText(out, line.slice(at, match.index));
    at = match.index + match[0].length;
    if (match[1] !== undefined) {
      out.push({ kind: "bold", text: match[1] });
      continue;
    }
    const label = match[2] as string;
    const href = safeLinkHref(match[3] as string);
    if (href) out.push({ kind: "link", label, href });
    else pushText(out, label);
  }
  pushText(out, line.slice(at));
  return out;
}

export function parseMiniMarkup(text: string): Block[] {
  const blocks: Block[] = [];
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    if (line === "") continue;
    const kind = NUMBERED.test(line) ? "ordered" : BULLET.test(line) ? "bullets" : null;
    if (kind === null) {
      blocks.push({ kind: "paragraph", content: parseInline(line) });
      continue;
    }
    const item = parseInline(line.replace(kind === "ordered" ? NUMBERED : BULLET, ""));
    const last = blocks.at(-1);
    if (last?.kind === kind) last.items.push(item);
    else blocks.push({ kind, items: [item] });
  }
  return blocks;
}

/** An answer as a short plain peek: link labels only, no bold markers, tidy blanks and breaks. */
export function answerPeekText(text: string): string {
  return text
    .replace(/\[([^\]\n]+)\]\(([^)\s]+)\)/g, "$1")
    .replace(/\*\*/g, "")
    .replace(/[ \t]+/g, " ")
    .replace(/ *\n */g, "\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}
