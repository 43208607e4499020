// The source revision the page was built from, carried by the shell page's meta tag
// "reelmark-build-release"; the empty string when there is none.
export function readBuildRelease(): string {
  if (typeof document === "undefined") return "";
  const tag = document.querySelector('meta[name="reelmark-build-release"]');
  return tag?.getAttribute("content")?.trim() ?? "";
}
