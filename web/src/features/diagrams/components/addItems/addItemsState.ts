// Whether the add-items panel is open; one value for the whole page.
import { atom } from "tldraw";

export const addItemsOpenAtom = atom<boolean>("dg-add-items-open", false);
