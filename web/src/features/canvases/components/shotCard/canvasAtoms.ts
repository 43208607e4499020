// The named reactive values through which the toolbar, the picker and the cards talk.
import { atom } from "tldraw";

export const shotCardPickerOpen = atom("shotCardPickerOpen", false);
export const shotCardPickerTarget = atom<string | null>("shotCardPickerTarget", null);
export const shotCardCycleStatus = atom<string | null>("shotCardCycleStatus", null);
export const columnRenaming = atom<string | null>("columnRenaming", null);
export const templateChooserOpen = atom("templateChooserOpen", false);
