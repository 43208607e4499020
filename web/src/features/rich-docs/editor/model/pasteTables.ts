// Pasted HTML tables whose cells hold paragraphs, lists or headings: each such cell is rebuilt as
// lines joined by line breaks, so that it stays one cell instead of breaking the table apart.
// The result is plain markup for the editor's own HTML parser, which keeps only what its schema
// knows; nothing of the pasted document is inserted as it is.
const BLOCK_TAGS = new Set(
  "ADDRESS ARTICLE ASIDE BLOCKQUOTE DD DETAILS DIALOG DIV DL DT FIELDSET FIGCAPTION FIGURE FOOTER FORM H1 H2 H3 H4 H5 H6 HEADER HGROUP HR LI MAIN NAV OL P PRE SECTION UL".split(
    " ",
  ),
);

const isBlock = (node: Node): boolean => node.nodeType === Node.ELEMENT_NODE && BLOCK_TAGS.has((node as Element).tagName);
const escapeText = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const hasBlocks = (element: Element) => [...element.querySelectorAll("*")].some(isBlock);
const meaningful = (node: Node) =>
  node.nodeType === Node.ELEMENT_NODE || (node.nodeType === Node.TEXT_NODE && (node.textContent ?? "").trim() !== "");

function tagsOf(element: Element): [string, string] {
  const shell = element.cloneNode(false) as Element;
  const html = shell.outerHTML;
  const close = `</${element.tagName.toLowerCase()}>`;
  return [html.endsWith(close) ? html.slice(0, -close.length) : html, close];
}

class Lines {
  lines: string[] = [""];
  get current() {
    return this.lines[this.lines.length - 1]!;
  }
  add(html: string) {
    this.lines[this.lines.length - 1] += html;
  }
  end() {
    this.lines.push("");
  }
  endIfText() {
    if (this.current.replace(/<[^>]*>/g, "").trim() !== "") this.end();
  }
}

function collect(node: Node, out: Lines, inPre: boolean): void {
  if (node.nodeType === Node.TEXT_NODE) {
    const parts = (node.textContent ?? "").split("\n");
    parts.forEach((part, index) => {
      if (index > 0) {
        if (inPre) out.end();
        else out.add(" ");
      }
      out.add(escapeText(part));
    });
    return;
  }
  if (node.nodeType !== Node.ELEMENT_NODE) return;
  const element = node as Element;
  if (element.tagName === "BR") {
    out.end();
    return;
  }
  if (isBlock(element)) {
    out.endIfText();
    for (const child of element.childNodes) collect(child, out, inPre || element.tagName === "PRE");
    out.endIfText();
    return;
  }
  if (!hasBlocks(element)) {
    out.add(element.outerHTML);
    return;
  }
  // An inline wrapper around blocks (a link around paragraphs): one copy of it per line.
  const children = [...element.childNodes].filter(meaningful);
  if (children[0] && isBlock(children[0])) out.endIfText();
  const inner = new Lines();
  for (const child of element.childNodes) collect(child, inner, inPre);
  const [open, close] = tagsOf(element);
  inner.lines.forEach((line, index) => {
    if (index > 0) out.end();
    if (line !== "") out.add(`${open}${line}${close}`);
  });
  const last = children.at(-1);
  if (last && isBlock(last)) out.endIfText();
}

export function cellLines(cell: Element): string {
  const out = new Lines();
  for (const child of cell.childNodes) collect(child, out, false);
  const lines = out.lines.filter((line, index, all) => index < all.length - 1 || line.trim() !== "" || all.length === 1);
  return lines.map((line) => line.replace(/^[\t\n\f\r ]+|[\t\n\f\r ]+$/g, "")).join("<br>");
}

/** The pasted HTML with block-holding cells flattened into lines, or null when nothing changed. */
export function normaliseTableHtml(html: string): string | null {
  if (!/<t[dh][\s>]/i.test(html)) return null;
  const document = new DOMParser().parseFromString(html, "text/html");
  let changed = false;
  for (const cell of document.querySelectorAll("td, th")) {
    if (cell.querySelector("table") || ![...cell.querySelectorAll("*")].some(isBlock)) continue;
    cell.innerHTML = cellLines(cell);
    changed = true;
  }
  return changed ? document.body.innerHTML : null;
}
