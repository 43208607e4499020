// The autocomplete list under the range it would replace. Rows are built as text nodes, so a
// name or hint that looks like markup is shown as typed.
import type { EditorView } from "@tiptap/pm/view";

import type { MenuState } from "./suggestion";

const MENU_STYLE: Partial<CSSStyleDeclaration> = {
  position: "absolute",
  zIndex: "60",
  minWidth: "220px",
  maxWidth: "320px",
  maxHeight: "260px",
  overflowY: "auto",
  background: "var(--popover, #fff)",
  color: "var(--popover-foreground, #111)",
  border: "1px solid var(--border, #d4d4d8)",
  borderRadius: "12px",
  padding: "4px",
  boxShadow: "0 8px 24px rgba(0, 0, 0, 0.16)",
  font: "12px system-ui, -apple-system, 'Segoe UI', sans-serif",
};

export interface MenuViewActions {
  commit(index: number): void;
  setActive(index: number): void;
}

export function createMenuElement(): HTMLElement {
  const element = document.createElement("div");
  element.setAttribute("data-screenplay-autocomplete", "");
  element.setAttribute("role", "listbox");
  Object.assign(element.style, MENU_STYLE, { display: "none" });
  document.body.append(element);
  return element;
}

function row(label: string, hint: string | undefined, index: number, active: boolean, actions: MenuViewActions): HTMLElement {
  const option = document.createElement("div");
  option.setAttribute("role", "option");
  option.setAttribute("aria-selected", String(active));
  option.dataset.index = String(index);
  Object.assign(option.style, {
    display: "flex",
    justifyContent: "space-between",
    gap: "12px",
    padding: "4px 8px",
    borderRadius: "8px",
    cursor: "pointer",
    borderLeft: active ? "3px solid #3b82f6" : "3px solid transparent",
    background: active ? "rgba(59, 130, 246, 0.85)" : "transparent",
    color: active ? "#fff" : "inherit",
    fontWeight: active ? "700" : "400",
  });
  const text = document.createElement("span");
  text.textContent = label;
  option.append(text);
  if (hint) {
    const hintText = document.createElement("span");
    hintText.textContent = hint;
    Object.assign(hintText.style, { font: "10px ui-monospace, monospace", opacity: "0.65" });
    option.append(hintText);
  }
  // The press must not move the editor's cursor away from the range.
  option.addEventListener("mousedown", (event) => {
    event.preventDefault();
    actions.commit(index);
  });
  option.addEventListener("mouseenter", () => actions.setActive(index));
  return option;
}

function place(element: HTMLElement, view: EditorView, from: number): void {
  let left: number;
  let bottom: number;
  try {
    const coords = view.coordsAtPos(from);
    left = coords.left;
    bottom = coords.bottom;
  } catch {
    const box = view.dom.getBoundingClientRect();
    left = box.left;
    bottom = box.top;
  }
  element.style.left = `${left + window.scrollX}px`;
  element.style.top = `${bottom + window.scrollY + 4}px`;
}

export function renderMenu(element: HTMLElement, view: EditorView, menu: MenuState | null, actions: MenuViewActions): void {
  if (!menu) {
    element.style.display = "none";
    element.replaceChildren();
    return;
  }
  element.replaceChildren(
    ...menu.suggestions.map((suggestion, index) =>
      row(suggestion.label ?? suggestion.insert, suggestion.hint, index, index === menu.active, actions),
    ),
  );
  element.style.display = "block";
  place(element, view, menu.from);
  const active = element.children[menu.active];
  if (active instanceof HTMLElement) active.scrollIntoView?.({ block: "nearest" });
}
