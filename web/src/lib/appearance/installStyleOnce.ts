// A style element installed once per document under a fixed id, for keyframes and state rules that
// inline styles cannot express. Later calls with the same id leave the first one in place.
export function installStyleOnce(id: string, css: string): void {
  if (typeof document === "undefined" || document.getElementById(id)) return;
  const element = document.createElement("style");
  element.id = id;
  element.textContent = css;
  document.head.appendChild(element);
}
