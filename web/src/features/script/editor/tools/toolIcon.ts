// An icon of the set inside a button that the editor draws itself (outside React): each gets a
// small root of its own, released when the editor removes the button.
import { createElement } from "react";
import { createRoot, type Root } from "react-dom/client";

import { Icon } from "@/components/icons/Icon";

const roots = new WeakMap<Element, Root>();

export function toolIcon(name: string): HTMLElement {
  const holder = document.createElement("span");
  holder.className = "block-tool-icon";
  const root = createRoot(holder);
  root.render(createElement(Icon, { name, size: "sm" }));
  roots.set(holder, root);
  return holder;
}

export function releaseToolIcons(button: Node): void {
  if (!(button instanceof Element)) return;
  for (const holder of button.querySelectorAll(".block-tool-icon")) {
    const root = roots.get(holder);
    roots.delete(holder);
    // Unmounting while the editor updates its view would be a nested render; do it right after.
    if (root) queueMicrotask(() => root.unmount());
  }
}
