// Text out of markup. The markup is parsed into a document that is never rendered, so nothing in it
// loads or runs.
export function stripTags(text: string): string {
  if (!text.includes("<")) return text;
  return new DOMParser().parseFromString(text, "text/html").body.textContent ?? "";
}

export function stripHtmlToText(text: string): string {
  if (!text) return text;
  const spaced = text.replace(/&nbsp;|&#160;|&#xa0;|\u00a0/gi, " ");
  if (!spaced.includes("<")) return spaced;
  const broken = spaced
    .replace(/<br\b[^>]*>/gi, "\n")
    .replace(/<\/div>\s*<div\b[^>]*>/gi, "\n")
    .replace(/<\/p>\s*<p\b[^>]*>/gi, "\n");
  return stripTags(broken);
}
