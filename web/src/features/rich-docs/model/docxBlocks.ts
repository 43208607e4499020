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

// A picture met while walking a paragraph's runs; the paragraph is split around it.
interface Picture {
  picture: string;
}
type Run = InlineItem | Picture;

const isPicture = (run: Run): run is Picture => typeof run === "object" && "picture" in run;

function pictureOf(img: Element): Picture[] {
  const src = img.getAttribute("src") ?? "";
  return src === "" ? [] : [{ picture: src }];
}

function runsOf(node: Node, styles: TextStyles, out: Run[]): void {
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
  if (tag === "IMG") {
    out.push(...pictureOf(node));
    return;
  }
  const style = STYLE_OF_TAG[tag];
  const inner = style ? { ...styles, [style]: true as const } : styles;
  for (const child of Array.from(node.childNodes)) runsOf(child, inner, out);
}

function runsWithin(node: Node, skip: (child: Node) => boolean = () => false): Run[] {
  const out: Run[] = [];
  for (const child of Array.from(node.childNodes)) if (!skip(child)) runsOf(child, {}, out);
  return out;
}

// Where a block can hold only text (headings, list items, cells), its pictures are left out.
function inlineContent(node: Node, skip?: (child: Node) => boolean): InlineItem[] {
  return runsWithin(node, skip).filter((run): run is InlineItem => !isPicture(run));
}

// Text around pictures becomes paragraphs; each picture becomes an image block in its place.
function paragraphsAndImages(runs: readonly Run[], wrap: (items: InlineItem[]) => InlineItem[] = (items) => items): RichBlock[] {
  const blocks: RichBlock[] = [];
  let text: InlineItem[] = [];
  const flush = () => {
    if (text.length > 0) blocks.push({ type: "paragraph", content: wrap(text) });
    text = [];
  };
  for (const run of runs) {
    if (isPicture(run)) {
      flush();
      blocks.push({ type: "image", props: { url: run.picture } });
    } else text.push(run);
  }
  flush();
  return blocks;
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
    case "P":
      return paragraphsAndImages(runsWithin(element));
    case "UL":
    case "OL":
      return listItems(element);
    case "BLOCKQUOTE": {
      const paragraphs = Array.from(element.children).filter((child) => child.tagName.toUpperCase() === "P");
      if (paragraphs.length > 0) return paragraphs.flatMap((p) => paragraphsAndImages(runsWithin(p), italicised));
      return paragraphsAndImages(runsWithin(element), italicised);
    }
    case "PRE":
      return [{ type: "paragraph", content: [{ type: "text", text: element.textContent ?? "", styles: { code: true } }] }];
    case "TABLE": {
      const rows = tableRows(element);
      return rows.length === 0 ? [] : [{ type: "table", content: { type: "tableContent", rows } }];
    }
    case "IMG":
      return paragraphsAndImages(pictureOf(element));
    case "HR":
      return [{ type: "paragraph", content: [] }];
    default: {
      const runs = runsWithin(element);
      if (runs.length > 0) return paragraphsAndImages(runs);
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
