// A copy of an element's top part with every computed style inline, so it renders the same when
// moved off-screen; children lying beyond the cut-off are dropped.
const SKIPPED = new Set(["SCRIPT", "STYLE", "LINK", "NOSCRIPT"]);
const SIZE_PROPERTIES = ["height", "min-height", "block-size", "min-block-size"];

function copyState(source: Element, clone: Element): void {
  const style = getComputedStyle(source);
  const target = (clone as HTMLElement).style;
  for (const name of style) target.setProperty(name, style.getPropertyValue(name), style.getPropertyPriority(name));
  if (source instanceof HTMLCanvasElement && clone instanceof HTMLCanvasElement) {
    clone.width = source.width;
    clone.height = source.height;
    try {
      clone.getContext("2d")?.drawImage(source, 0, 0);
    } catch {
      // A tainted or lost canvas is left blank.
    }
  } else if (source instanceof HTMLTextAreaElement) {
    clone.textContent = source.value;
  } else if (source instanceof HTMLInputElement) {
    clone.setAttribute("value", source.value);
    if (source.checked) clone.setAttribute("checked", "");
  }
}

export function prunedClone(root: Element, cutOff: number): Element {
  const top = root.getBoundingClientRect().top;

  function cloneElement(source: Element): Element | null {
    if (SKIPPED.has(source.tagName)) return null;
    const box = source.getBoundingClientRect();
    if (source !== root && box.height > 0 && box.top - top > cutOff) return null;
    const clone = source.cloneNode(false) as Element;
    copyState(source, clone);
    if (source.tagName === "IFRAME") return clone;
    let lost = false;
    for (const child of source.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) clone.appendChild(child.cloneNode(false));
      else if (child instanceof Element) {
        const copy = cloneElement(child);
        if (copy) clone.appendChild(copy);
        else lost = true;
      }
    }
    if (lost) for (const name of SIZE_PROPERTIES) (clone as HTMLElement).style.removeProperty(name);
    return clone;
  }

  return cloneElement(root) ?? (root.cloneNode(false) as Element);
}
