// The blocks of a rich document as a stand-alone HTML fragment for printing: every text and
// attribute escaped, colours checked, links only with safe schemes, images only from resolved
// storage paths, data: URLs or addresses that passed the URL guard, and embeds never as frames.
import type { DocumentBlock, InlineItem, InlineLink, InlineText, TableContent } from "./documentContent";
import { isTableContent, normaliseCell } from "./documentContent";
import { safeColour } from "./colours";
import { DOT_POINT, dotPointSegments, newLineCursor, type LineCursor } from "./dotPoints";
import { faviconUrl, parseEmbedUrl } from "./embedProviders";
import { isSafeLinkHref } from "./linkUrl";

export interface SerialiserContext {
  /** Signed URLs by storage path; paths that could not be signed are absent. */
  signedUrls: ReadonlyMap<string, string>;
  /** External image addresses that passed the URL guard. */
  publicImageUrls: ReadonlySet<string>;
  /** Typesets display LaTeX; may throw. */
  renderLatex(latex: string): string;
}

const ESCAPES: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };
export const escapeHtml = (text: string) => text.replace(/[&<>"']/g, (c) => ESCAPES[c]!);

const SCHEME = /^[A-Za-z][A-Za-z0-9+.-]*:/;
export const hasScheme = (url: string) => SCHEME.test(url);

const str = (value: unknown) => (typeof value === "string" ? value : "");
const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function imageWidthPct(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? clamp(value, 20, 100) : 100;
}

/** Storage paths the blocks show, to be signed before serialising. */
export function storagePathsOf(blocks: readonly DocumentBlock[]): string[] {
  const paths = new Set<string>();
  const visit = (list: readonly DocumentBlock[]) => {
    for (const block of list) {
      const props = block.props ?? {};
      if (block.type === "reelmark-image" && str(props.storagePath)) paths.add(str(props.storagePath));
      if (["image", "video", "audio", "file"].includes(block.type) && str(props.url) && !hasScheme(str(props.url)))
        paths.add(str(props.url));
      if (block.children) visit(block.children);
    }
  };
  visit(blocks);
  return [...paths];
}

/** External image addresses the blocks show, to be checked by the URL guard. */
export function externalImageUrlsOf(blocks: readonly DocumentBlock[]): string[] {
  const urls = new Set<string>();
  const visit = (list: readonly DocumentBlock[]) => {
    for (const block of list) {
      const url = str(block.props?.url);
      if (block.type === "image" && hasScheme(url) && !/^data:/i.test(url)) urls.add(url);
      if (block.children) visit(block.children);
    }
  };
  visit(blocks);
  return [...urls];
}

function textHtml(item: InlineText, cursor: LineCursor): string {
  const styles = item.styles ?? {};
  let html = dotPointSegments(str(item.text), Boolean(styles.bulletedLines), cursor)
    .map(
      (segment) =>
        (segment.breakBefore ? "<br>" : "") +
        (segment.bullet ? `<span class="rk-bulleted-line">${DOT_POINT}</span>` : "") +
        escapeHtml(segment.text),
    )
    .join("");
  if (styles.code) html = `<code>${html}</code>`;
  if (styles.bold) html = `<strong>${html}</strong>`;
  if (styles.italic) html = `<em>${html}</em>`;
  if (styles.underline) html = `<u>${html}</u>`;
  if (styles.strike) html = `<s>${html}</s>`;
  const color = safeColour(styles.textColor);
  const background = safeColour(styles.backgroundColor);
  const css = [color && `color:${color}`, background && `background:${background}`].filter(Boolean).join(";");
  return css ? `<span style="${escapeHtml(css)}">${html}</span>` : html;
}

export function inlineHtml(content: readonly InlineItem[] | undefined): string {
  const cursor = newLineCursor();
  return (content ?? [])
    .map((item) => {
      if (item.type === "text") return textHtml(item as InlineText, cursor);
      if (item.type === "link") {
        const link = item as InlineLink;
        const inner = (link.content ?? []).map((piece) => textHtml(piece, cursor)).join("");
        return isSafeLinkHref(str(link.href)) ? `<a href="${escapeHtml(str(link.href))}">${inner}</a>` : inner;
      }
      if (item.type === "tableFormula") {
        cursor.atLineStart = false;
        const props = (item as { props?: Record<string, unknown> }).props ?? {};
        return escapeHtml(str(props.error) || str(props.result) || "0");
      }
      if (item.type === "hardBreak") {
        cursor.atLineStart = true;
        return "<br>";
      }
      return "";
    })
    .join("");
}

function blockId(block: DocumentBlock): string {
  return block.id ? ` data-block-id="${escapeHtml(block.id)}"` : "";
}

function alignment(props: Record<string, unknown>): string {
  const align = str(props.textAlignment);
  return ["center", "right", "justify"].includes(align) ? ` style="text-align:${align}"` : "";
}

function tableHtml(block: DocumentBlock, table: TableContent): string {
  const headerRows = table.headerRows ?? 0;
  const headerCols = table.headerCols ?? 0;
  const rows = table.rows.map((row, r) => {
    const cells = row.cells.map((raw, c) => {
      const cell = normaliseCell(raw);
      const tag = r < headerRows || c < headerCols ? "th" : "td";
      const attributes: string[] = [];
      for (const name of ["colspan", "rowspan"] as const) {
        const value = cell.props[name];
        if (typeof value === "number" && Number.isInteger(value) && value > 1) attributes.push(` ${name}="${value}"`);
      }
      const background = safeColour(cell.props.backgroundColor);
      const color = safeColour(cell.props.textColor);
      const css = [background && `background:${background}`, color && `color:${color}`].filter(Boolean).join(";");
      if (css) attributes.push(` style="${escapeHtml(css)}"`);
      return `<${tag}${attributes.join("")}>${inlineHtml(cell.content)}</${tag}>`;
    });
    return `<tr>${cells.join("")}</tr>`;
  });
  return `<table${blockId(block)}><tbody>${rows.join("")}</tbody></table>`;
}

function fileHtml(block: DocumentBlock, context: SerialiserContext): string {
  const props = block.props ?? {};
  const kind = block.type === "video" ? "Video" : block.type === "audio" ? "Audio" : "File";
  const url = str(props.url);
  const address = hasScheme(url) ? url : (context.signedUrls.get(url) ?? "");
  const title = str(props.name) || url || `${kind} attachment`;
  const titleHtml = /^https?:/i.test(address)
    ? `<a class="rk-embed__title" href="${escapeHtml(address)}">${escapeHtml(title)}</a>`
    : `<span class="rk-embed__title">${escapeHtml(title)}</span>`;
  const caption = str(props.caption) ? `<p class="rk-image__caption">${escapeHtml(str(props.caption))}</p>` : "";
  const addressHtml = address ? `<p class="rk-embed__url">${escapeHtml(address)}</p>` : "";
  return `<div class="rk-embed rk-file"${blockId(block)}><span class="rk-file__kind">${kind}</span><div class="rk-embed__body">${titleHtml}${addressHtml}${caption}</div></div>`;
}

const CALLOUT_ICONS: Record<string, string> = { info: "i", warning: "!", success: "✓", note: "*" };

function blockHtml(block: DocumentBlock, context: SerialiserContext): string {
  const props = block.props ?? {};
  const content = Array.isArray(block.content) ? block.content : undefined;
  const id = blockId(block);
  switch (block.type) {
    case "paragraph":
      return `<p${id}${alignment(props)}>${inlineHtml(content) || "&nbsp;"}</p>`;
    case "heading": {
      const level = Number.isInteger(props.level) ? clamp(props.level as number, 1, 6) : 1;
      return `<h${level}${id}${alignment(props)}>${inlineHtml(content)}</h${level}>`;
    }
    case "quote":
      return `<blockquote${id}>${inlineHtml(content)}</blockquote>`;
    case "codeBlock":
      return `<pre${id}><code>${escapeHtml((content ?? []).map((item) => str((item as InlineText).text)).join(""))}</code></pre>`;
    case "divider":
      return `<hr${id}>`;
    case "table":
      return isTableContent(block.content) ? tableHtml(block, block.content) : "";
    case "image": {
      const url = str(props.url);
      const source =
        /^data:image\//i.test(url) || context.publicImageUrls.has(url) ? url : hasScheme(url) ? "" : (context.signedUrls.get(url) ?? "");
      const caption = str(props.caption) ? `<figcaption class="rk-image__caption">${escapeHtml(str(props.caption))}</figcaption>` : "";
      const picture = source ? `<img src="${escapeHtml(source)}" alt="">` : `<div class="rk-image__missing">Image unavailable</div>`;
      return `<figure class="rk-image"${id}>${picture}${caption}</figure>`;
    }
    case "video":
    case "audio":
    case "file":
      return fileHtml(block, context);
    case "reelmark-image": {
      const source = context.signedUrls.get(str(props.storagePath));
      const width = imageWidthPct(props.widthPct);
      const style = width < 100 ? ` style="width:${width}%"` : "";
      const caption = str(props.caption) ? `<figcaption class="rk-image__caption">${escapeHtml(str(props.caption))}</figcaption>` : "";
      const picture = source
        ? `<img src="${escapeHtml(source)}" alt="${escapeHtml(str(props.alt))}"${style}>`
        : `<div class="rk-image__missing">Image upload pending</div>`;
      return `<figure class="rk-image"${id}>${picture}${caption}</figure>`;
    }
    case "math": {
      const latex = str(props.latex);
      if (!latex.trim()) return "";
      try {
        return `<div class="rk-math"${id}>${context.renderLatex(latex)}</div>`;
      } catch {
        return `<div class="rk-math"${id}><span style="font-family:monospace">${escapeHtml(latex)}</span></div>`;
      }
    }
    case "callout": {
      const variant = str(props.variant) in CALLOUT_ICONS ? str(props.variant) : "info";
      return `<div class="rk-callout rk-callout--${variant}"${id}><span class="rk-callout__icon">${CALLOUT_ICONS[variant]}</span><div class="rk-callout__content">${inlineHtml(content)}</div></div>`;
    }
    case "embed": {
      const url = str(props.url);
      if (!url) return "";
      const parsed = parseEmbedUrl(url);
      const favicon = parsed ? `<img class="rk-embed__favicon" src="${escapeHtml(faviconUrl(parsed.hostname))}" alt="">` : "";
      const title = str(props.title) || url;
      const link = parsed
        ? `<a class="rk-embed__title" href="${escapeHtml(parsed.toString())}">${escapeHtml(title)}</a>`
        : `<span class="rk-embed__title">${escapeHtml(title)}</span>`;
      return `<div class="rk-embed"${id}>${favicon}<div class="rk-embed__body">${link}<p class="rk-embed__url">${escapeHtml(url)}</p></div></div>`;
    }
    default:
      return `<p${id} data-unknown-type="${escapeHtml(block.type)}"></p>`;
  }
}

function listItemHtml(block: DocumentBlock, context: SerialiserContext): string {
  const content = Array.isArray(block.content) ? block.content : undefined;
  const children = block.children ?? [];
  if (block.type === "checkListItem") {
    const mark = block.props?.checked ? "☑" : "☐";
    const nested = children.length ? `<div class="rk-nested">${blocksHtml(children, context)}</div>` : "";
    return `<li class="rk-checklist__item"${blockId(block)}><span class="rk-checklist__mark">${mark}</span><span>${inlineHtml(content)}</span>${nested}</li>`;
  }
  return `<li${blockId(block)}>${inlineHtml(content)}${blocksHtml(children, context)}</li>`;
}

const LIST_OF: Record<string, "ul" | "ol"> = { bulletListItem: "ul", checkListItem: "ul", numberedListItem: "ol" };

export function blocksHtml(blocks: readonly DocumentBlock[], context: SerialiserContext): string {
  const parts: string[] = [];
  for (let i = 0; i < blocks.length;) {
    const block = blocks[i]!;
    const list = LIST_OF[block.type];
    if (list) {
      const run: DocumentBlock[] = [];
      while (i < blocks.length && LIST_OF[blocks[i]!.type] === list) run.push(blocks[i++]!);
      const checklist = block.type === "checkListItem" ? ' class="rk-checklist"' : "";
      parts.push(`<${list}${checklist}>${run.map((item) => listItemHtml(item, context)).join("")}</${list}>`);
      continue;
    }
    i++;
    const children = block.children ?? [];
    if (block.type === "toggleListItem") {
      const content = Array.isArray(block.content) ? block.content : undefined;
      parts.push(
        `<div class="rk-toggle"${blockId(block)}><div><span class="rk-toggle__chevron">▸</span>${inlineHtml(content)}</div>${blocksHtml(children, context)}</div>`,
      );
      continue;
    }
    const own = blockHtml(block, context);
    parts.push(own);
    if (children.length) parts.push(own ? `<div class="rk-nested">${blocksHtml(children, context)}</div>` : blocksHtml(children, context));
  }
  return parts.join("");
}
