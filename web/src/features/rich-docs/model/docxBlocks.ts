// The HTML a DOCX reader produces, walked into rich-document blocks.
import type { InlineItem, RichBlock, TableRow, TextStyles } from "./richBlocks";

const STYLE_OF_TAG: Readonly<Record<string, keyof TextStyles>> = {
  STRONG: "bold",
  B: "bold",
  EM: "italic",
  I: "italic",
  U: "underline",
  S: "strike",
  STRIKE: "strike",
  DEL: "strike",
  CODE: "code",
};

const isElement = (node: Node): node is Element => node.nodeType === 1;
const isText = (node: Node) => node.nodeType === 3;

function inlineOf(node: Node, styles: TextStyles, out: InlineItem[]): void {
  if (isText(node)) {
    const text = node.textContent ?? "";
    if (text === "") return;
    out.push(Object.keys(styles).length === 0 ? text : { type: "text", text, styles: { ...styles } });
    return;
  }
  if (!isElement(node)) return;
  const tag = node.tagName.toUpperCase();
  if (tag === "BR") {
    out.push("\n");
    return;
  }
  const style = STYLE_OF_TAG[tag];
  const inner = style ? { ...styles, [style]: true as const } : styles;
  for (const child of Array.from(node.childNodes)) inlineOf(child, inner, out);
}

export function inlineContent(node: Node, skip: (child: Node) => boolean = () => false): InlineItem[] {
  const out: InlineItem[] = [];
  for (const child of Array.from(node.childNodes)) if (!skip(child)) inlineOf(child, {}, out);
  return out;
}

const isList = (node: Node) => isElement(node) && (node.tagName.toUpperCase() === "UL" || node.tagName.toUpperCase() === "OL");

function listItems(list: Element): RichBlock[] {
  const type = list.tagName.toUpperCase() === "OL" ? "numberedListItem" : "bulletListItem";
  return Array.from(list.children)
    .filter((child) => child.tagName.toUpperCase() === "LI")
    .map((item) => ({
      type,
      content: inlineContent(item, isList),
      children: Array.from(item.children).filter(isList).flatMap(listItems),
    }));
}

// Plain runs of a quote become italic; runs that carry styles keep them.
const italicised = (items: InlineItem[]): InlineItem[] =>
  items.map((item) => (typeof item === "string" ? { type: "text", text: item, styles: { italic: true } } : item));

function tableRows(table: Element): TableRow[] {
  const rows: Element[] = [];
  for (const child of Array.from(table.children)) {
    const tag = child.tagName.toUpperCase();
    if (tag === "TR") rows.push(child);
    else if (tag === "TBODY" || tag === "THEAD" || tag === "TFOOT") {
      rows.push(...Array.from(child.children).filter((row) => row.tagName.toUpperCase() === "TR"));
    }
  }
  return rows
    .map((row) => ({
      cells: Array.from(row.children)
        .filter((cell) => ["TD", "TH"].includes(cell.tagName.toUpperCase()))
        .map((cell) => inlineContent(cell)),
    }))
    .filter((row) => row.cells.length > 0);
}

function elementBlocks(element: Element): RichBlock[] {
  const tag = element.tagName.toUpperCase();
  if (/^H[1-6]$/.test(tag)) {
    const level = Math.min(Number(tag[1]), 3) as 1 | 2 | 3;
    return [{ type: "heading", props: { level }, content: inlineContent(element) }];
  }
  switch (tag) {
    case "P": {
      const content = inlineContent(element);
      return content.length === 0 ? [] : [{ type: "paragraph", content }];
    }
    case "UL":
    case "OL":
      return listItems(element);
    case "BLOCKQUOTE": {
      const paragraphs = Array.from(element.children).filter((child) => child.tagName.toUpperCase() === "P");
      if (paragraphs.length > 0) return paragraphs.map((p) => ({ type: "paragraph", content: italicised(inlineContent(p)) }));
      const content = inlineContent(element);
      return content.length === 0 ? [] : [{ type: "paragraph", content: italicised(content) }];
    }
    case "PRE":
      return [{ type: "paragraph", content: [{ type: "text", text: element.textContent ?? "", styles: { code: true } }] }];
    case "TABLE": {
      const rows = tableRows(element);
      return rows.length === 0 ? [] : [{ type: "table", content: { type: "tableContent", rows } }];
    }
    case "IMG": {
      const src = element.getAttribute("src") ?? "";
      return src === "" ? [] : [{ type: "image", props: { url: src } }];
    }
    case "HR":
      return [{ type: "paragraph", content: [] }];
    default: {
      const content = inlineContent(element);
      if (content.length > 0) return [{ type: "paragraph", content }];
      return Array.from(element.children).flatMap(elementBlocks);
    }
  }
}

export function htmlBodyToBlocks(body: HTMLElement): RichBlock[] {
  const blocks: RichBlock[] = [];
  for (const node of Array.from(body.childNodes)) {
    if (isElement(node)) blocks.push(...elementBlocks(node));
    else if (isText(node) && (node.textContent ?? "").trim() !== "") blocks.push({ type: "paragraph", content: [node.textContent ?? ""] });
  }
  return blocks;
}
