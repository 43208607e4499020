// The side menu sits left of its block's content, centred on the block's first line of text
// rather than on the block's top edge, so that it lines up with headings and wrapped text alike.
// The menu's layer lies inside the zoomed page, so on-screen distances are divided by the zoom.
import type { Middleware } from "@floating-ui/react";

import { effectiveCssZoom } from "./cssZoom";

/** The first non-empty line box of the element's text, in client coordinates. */
function firstLineBox(element: Element): DOMRect | null {
  const content = element.querySelector(".bn-inline-content") ?? element;
  const range = document.createRange();
  range.selectNodeContents(content);
  for (const box of range.getClientRects()) if (box.width > 0 && box.height > 0) return box;
  return null;
}

const besideFirstLine: Middleware = {
  name: "besideFirstLine",
  fn({ elements }) {
    // The kit positions against a virtual reference that carries the block's element.
    const reference =
      elements.reference instanceof Element ? elements.reference : (elements.reference as { contextElement?: Element }).contextElement;
    const layer = elements.floating.offsetParent;
    if (!(reference instanceof Element) || !layer) return {};
    const zoom = effectiveCssZoom(elements.floating);
    const origin = layer.getBoundingClientRect();
    const menu = elements.floating.getBoundingClientRect();
    const content = (reference.querySelector(".bn-inline-content") ?? reference).getBoundingClientRect();
    const line = firstLineBox(reference);
    const centre = line ? line.top + line.height / 2 : content.top + Math.min(menu.height, content.height) / 2;
    return {
      x: (content.left - origin.left - menu.width) / zoom - layer.clientLeft + layer.scrollLeft,
      y: (centre - origin.top - menu.height / 2) / zoom - layer.clientTop + layer.scrollTop,
    };
  },
};

export const SIDE_MENU_PLACEMENT = { useFloatingOptions: { placement: "left" as const, middleware: [besideFirstLine] } };
