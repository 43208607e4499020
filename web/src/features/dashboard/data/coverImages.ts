// The addresses of the built-in cover images the page ships, by cover name.
const FILES = import.meta.glob<string>("../assets/covers/*.webp", { eager: true, query: "?url", import: "default" });

const BY_NAME = new Map(Object.entries(FILES).map(([path, url]) => [path.slice(path.lastIndexOf("/") + 1, -".webp".length), url]));

export function coverImageUrl(name: string): string | undefined {
  return BY_NAME.get(name);
}
