// Where the page loads each artwork from: the build gives every SVG in this folder a URL (or
// inlines a small one).
const URLS = import.meta.glob<string>("./*.svg", { eager: true, query: "?url", import: "default" });

export function spriteUrl(file: string): string {
  const url = URLS[`./${file}`];
  if (url === undefined) throw new Error(`the page build carries no diagram artwork ${file}`);
  return url;
}
