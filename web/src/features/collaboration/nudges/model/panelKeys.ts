// The key of an open dialog, by which opening and closing the same panel is recognised.
const normalise = (text: string) => text.trim().replace(/\s+/g, " ").toLowerCase().slice(0, 64);

export function panelKeyOf(dialog: Element, doc: Document = dialog.ownerDocument): string | null {
  const named =
    dialog.getAttribute("data-help-panel-key") ??
    dialog.getAttribute("aria-label") ??
    (() => {
      const labelledBy = dialog.getAttribute("aria-labelledby");
      return labelledBy ? (doc.getElementById(labelledBy)?.textContent ?? null) : null;
    })() ??
    (() => {
      if (!dialog.id) return null;
      const opener = doc.querySelector(`[aria-controls="${CSS.escape(dialog.id)}"]`);
      return opener ? (opener.getAttribute("aria-label") ?? opener.textContent) : null;
    })();
  const key = named === null ? "" : normalise(named);
  return key === "" ? null : key;
}

export function openPanelKeys(doc: Document): Set<string> {
  const keys = new Set<string>();
  for (const dialog of Array.from(doc.querySelectorAll("[role='dialog']"))) {
    const key = panelKeyOf(dialog, doc);
    if (key) keys.add(key);
  }
  return keys;
}

const FORM_CONTROLS =
  "input, select, textarea, [aria-pressed='true'], [contenteditable=''], [contenteditable='true'], [role='switch'], [role='checkbox'], [role='radio'], [role='menuitemcheckbox'], [role='menuitemradio'], [role='option'], [role='tab'], [role='slider'], [role='combobox']";

/** The panel a user acted in with this click or change, if any. */
export function panelActedIn(target: EventTarget | null): string | null {
  if (!(target instanceof Element)) return null;
  const dialog = target.closest("[role='dialog']");
  if (!dialog) return null;
  return panelKeyOf(dialog);
}

export const isFormControl = (target: EventTarget | null) => target instanceof Element && target.closest(FORM_CONTROLS) !== null;

const TEXT_INPUT_EXCLUDED = new Set(["checkbox", "radio", "button", "submit", "range", "color"]);

export function isTextEntry(element: Element | null): boolean {
  if (!(element instanceof HTMLElement)) return false;
  if (element.isContentEditable || element instanceof HTMLTextAreaElement) return true;
  return element instanceof HTMLInputElement && !TEXT_INPUT_EXCLUDED.has(element.type);
}
