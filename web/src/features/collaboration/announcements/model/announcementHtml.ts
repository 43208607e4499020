// Announcement content is HTML written in the console; the page shows only a small set of
// formatting elements, with links only to our own paths, anchors and http(s) addresses.
// Elements whose content is code, fallback or metadata rather than text for readers: they go
// with everything inside them. Names are compared in lower case because inside svg and math the
// parser keeps the case they were written in, where HTML elements read in upper case.
const DROPPED_WHOLE = new Set([
  "script",
  "style",
  "iframe",
  "object",
  "embed",
  "template",
  "noscript",
  "noembed",
  "noframes",
  "title",
  "desc",
  "metadata",
  "annotation",
  "annotation-xml",
]);
const ALLOWED = new Set(["P", "H1", "H2", "H3", "STRONG", "B", "EM", "I", "S", "DEL", "CODE", "UL", "OL", "LI", "BR", "A"]);
const SPACED = new Set(["P", "H1", "H2", "H3", "H4", "H5", "H6", "LI", "UL", "OL", "DIV", "BLOCKQUOTE", "PRE", "BR"]);

function parseBody(html: string): HTMLElement | null {
  if (typeof DOMParser === "undefined") return null;
  return new DOMParser().parseFromString(html, "text/html").body;
}

const isDroppedWhole = (element: Element) => DROPPED_WHOLE.has(element.localName.toLowerCase());

function unwrap(element: Element): void {
  element.replaceWith(...Array.from(element.childNodes));
}

/** The link an announcement may keep, or null: "/path" (not "//host"), "#anchor", or absolute http(s). */
export function safeAnnouncementHref(raw: string | null): string | null {
  const href = (raw ?? "").trim();
  if ((href.startsWith("/") && !href.startsWith("//")) || href.startsWith("#")) return href;
  try {
    const url = new URL(href);
    return url.protocol === "http:" || url.protocol === "https:" ? url.href : null;
  } catch {
    return null;
  }
}

function clean(node: Element): void {
  for (const child of Array.from(node.children)) clean(child);
  for (const child of Array.from(node.children)) {
    if (isDroppedWhole(child)) {
      child.remove();
      continue;
    }
    if (!ALLOWED.has(child.tagName)) {
      unwrap(child);
      continue;
    }
    const href = child.tagName === "A" ? safeAnnouncementHref(child.getAttribute("href")) : null;
    for (const name of child.getAttributeNames()) child.removeAttribute(name);
    if (child.tagName === "A") {
      if (href === null) {
        unwrap(child);
        continue;
      }
      child.setAttribute("href", href);
      child.setAttribute("target", "_blank");
      child.setAttribute("rel", "noopener noreferrer");
    }
  }
}

export function sanitizeAnnouncementHtml(html: string): string {
  const body = parseBody(html);
  if (!body) return "";
  clean(body);
  return body.innerHTML;
}

export function announcementPlainText(html: string): string {
  const body = parseBody(html);
  if (!body) return "";
  for (const element of Array.from(body.querySelectorAll("*"))) {
    if (isDroppedWhole(element)) element.remove();
  }
  for (const element of Array.from(body.querySelectorAll("*"))) {
    if (SPACED.has(element.tagName)) element.after(" ");
  }
  return (body.textContent ?? "").replace(/\s+/g, " ").trim();
}

export const isAnnouncementEmpty = (html: string) => announcementPlainText(html) === "";
