// The picture address a drop without files carries, if any: the first image of dropped HTML,
// else the first address of the URI list, else the plain text, each only as an absolute http(s)
// address (the list and the text also only when they name a picture file).
const PICTURE_FILE = /\.(?:png|jpe?g|webp|gif)$/i;

function absoluteHttp(text: string): URL | null {
  try {
    const url = new URL(text.trim());
    return url.protocol === "http:" || url.protocol === "https:" ? url : null;
  } catch {
    return null;
  }
}

const namesPicture = (url: URL) => PICTURE_FILE.test(url.pathname);

export interface DroppedData {
  html: string;
  uriList: string;
  text: string;
}

export function droppedImageAddress({ html, uriList, text }: DroppedData, parseHtml: (html: string) => Document): string | null {
  if (html) {
    const source = parseHtml(html).querySelector("img")?.getAttribute("src") ?? "";
    const url = absoluteHttp(source);
    if (url) return url.href;
  }
  const first = uriList
    .split(/\r?\n/)
    .map((line) => line.trim())
    .find((line) => line && !line.startsWith("#"));
  const listed = first ? absoluteHttp(first) : null;
  if (listed && namesPicture(listed)) return listed.href;
  const typed = absoluteHttp(text);
  return typed && namesPicture(typed) ? typed.href : null;
}
