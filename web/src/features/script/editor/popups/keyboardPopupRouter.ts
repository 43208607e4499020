// One owner for the arrow, Enter, Tab and Escape keys while popups are open: the autocomplete menu,
// the format bubble and the element picker register here, and the top open popup takes the key
// before the editor or any other listener sees it.
export interface KeyboardPopup {
  isOpen(): boolean;
  itemCount(): number;
  /** -1 for none. */
  activeIndex(): number;
  setActiveIndex(index: number): void;
  commit(index: number): void;
  dismiss(): void;
  orientation?: "vertical" | "horizontal";
  tab?: "commit" | "move" | "ignore";
  ownsTarget?: (target: EventTarget | null) => boolean;
  fallThroughWhenNothingActive?: boolean;
  priority?: number;
}

interface Entry {
  popup: KeyboardPopup;
  sequence: number;
}

const entries = new Set<Entry>();
let sequence = 0;

export function registerKeyboardPopup(popup: KeyboardPopup): () => void {
  const entry = { popup, sequence: ++sequence };
  if (entries.size === 0) document.addEventListener("keydown", onKeyDown, true);
  entries.add(entry);
  return () => {
    if (!entries.delete(entry)) return;
    if (entries.size === 0) document.removeEventListener("keydown", onKeyDown, true);
  };
}

export function isAnyKeyboardPopupOpen(): boolean {
  return [...entries].some((entry) => entry.popup.isOpen());
}

function topPopup(): KeyboardPopup | null {
  let top: Entry | null = null;
  for (const entry of entries) {
    if (!entry.popup.isOpen()) continue;
    const priority = entry.popup.priority ?? 0;
    const topPriority = top?.popup.priority ?? 0;
    if (!top || priority > topPriority || (priority === topPriority && entry.sequence > top.sequence)) top = entry;
  }
  return top?.popup ?? null;
}

function step(popup: KeyboardPopup, direction: 1 | -1): void {
  const count = popup.itemCount();
  const active = popup.activeIndex();
  if (active < 0 || active >= count) popup.setActiveIndex(direction === 1 ? 0 : count - 1);
  else popup.setActiveIndex((active + direction + count) % count);
}

// Enter on the active item; with nothing active it is swallowed, or passed on to a popup that falls through.
function commitActive(popup: KeyboardPopup): boolean {
  const active = popup.activeIndex();
  if (active >= 0 && active < popup.itemCount()) {
    popup.commit(active);
    return true;
  }
  return !popup.fallThroughWhenNothingActive;
}

function handle(popup: KeyboardPopup, event: KeyboardEvent): boolean {
  const horizontal = popup.orientation === "horizontal";
  switch (event.key) {
    case "Escape":
      popup.dismiss();
      return true;
    case horizontal ? "ArrowRight" : "ArrowDown":
      step(popup, 1);
      return true;
    case horizontal ? "ArrowLeft" : "ArrowUp":
      step(popup, -1);
      return true;
    case "Enter":
      return commitActive(popup);
    case "Tab": {
      const tab = popup.tab ?? "commit";
      if (tab === "ignore") return false;
      if (tab === "commit") return commitActive(popup);
      step(popup, event.shiftKey ? -1 : 1);
      return true;
    }
    default:
      return false;
  }
}

function onKeyDown(event: KeyboardEvent): void {
  const popup = topPopup();
  if (!popup) return;
  if (popup.ownsTarget && !popup.ownsTarget(event.target)) return;
  if (popup.itemCount() === 0 && event.key !== "Escape") return;
  if (!handle(popup, event)) return;
  event.preventDefault();
  event.stopPropagation();
}
