// What a card tells its slots: its density, selection, hover and expansion.
import { createContext, useContext } from "react";

export interface CardContextValue {
  density: "comfortable" | "compact";
  selected: boolean;
  hoverable: boolean;
  isExpanded: boolean;
  toggleExpanded: () => void;
}

export const CardContext = createContext<CardContextValue>({
  density: "comfortable",
  selected: false,
  hoverable: false,
  isExpanded: false,
  toggleExpanded: () => undefined,
});

export const useCardContext = () => useContext(CardContext);

// Clicks that start on one of these inside a card belong to that control, not to the card.
const INTERACTIVE_SELECTOR =
  "[data-card-interactive='true'], button, a, input, textarea, select, [role='button'], [role='link'], [contenteditable=''], [contenteditable='true']";

export function startedInsideInteractive(target: EventTarget | null, card: Element): boolean {
  if (!(target instanceof Element)) return false;
  const hit = target.closest(INTERACTIVE_SELECTOR);
  return hit !== null && hit !== card && card.contains(hit);
}
