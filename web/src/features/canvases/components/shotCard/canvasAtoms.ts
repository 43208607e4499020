// The named reactive values through which the toolbar, the picker and the cards talk.
import { atom } from "tldraw";

/** The draw frame open beside a card, whose sketch can become that card's storyboard. */
export interface StoryboardDraft {
  cardShapeId: string;
  frameShapeId: string;
  shotId: string | null;
  projectId: string;
  shotNumber: string;
}

export const shotCardPickerOpen = atom("shotCardPickerOpen", false);
export const shotCardPickerTarget = atom<string | null>("shotCardPickerTarget", null);
export const shotCardPickImage = atom<string | null>("shotCardPickImage", null);
export const shotCardCycleStatus = atom<string | null>("shotCardCycleStatus", null);
export const storyboardDraft = atom<StoryboardDraft | null>("storyboardDraft", null);
export const shotCardDropTarget = atom<string | null>("shotCardDropTarget", null);
export const columnRenaming = atom<string | null>("columnRenaming", null);
export const templateChooserOpen = atom("templateChooserOpen", false);
