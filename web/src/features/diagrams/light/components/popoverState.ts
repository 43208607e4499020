// What the open fixture popover shares with its controls: whether its lower rows are shown,
// and how many gestures inside it are still going on (it never collapses during one).
import { atom } from "tldraw";

export const popoverExpandedAtom = atom<boolean>("dg-light-popover-expanded", false);
export const popoverBusyAtom = atom<number>("dg-light-popover-busy", 0);

export const beginPopoverBusy = () => popoverBusyAtom.update((count) => count + 1);
export const endPopoverBusy = () => popoverBusyAtom.update((count) => Math.max(0, count - 1));

export function resetPopoverState() {
  popoverExpandedAtom.set(false);
  popoverBusyAtom.set(0);
}
