// Page-wide state of the add-items panel: whether it is open, and the toolbar's screen box it
// keeps clear of.
import { atom } from "tldraw";

import type { ScreenRect } from "../../model/addItems";

export const addItemsOpenAtom = atom<boolean>("dg-add-items-open", false);
export const islandBoundsAtom = atom<ScreenRect | null>("dg-island-bounds", null);
