// A completion offered in the autocomplete menu, and the menu a source computes for the cursor.
export interface Suggestion {
  /** The text that replaces the range. */
  insert: string;
  /** Shown; the insert text when absent. */
  label?: string;
  hint?: string;
}

export interface ComputedMenu {
  suggestions: Suggestion[];
  from: number;
  to: number;
  /** false when nothing should be highlighted at first. */
  preselect?: boolean;
}

export interface MenuState {
  suggestions: Suggestion[];
  active: number;
  from: number;
  to: number;
  preselect: boolean;
}

export interface AutocompleteState {
  menu: MenuState | null;
  dismissedAt: number | null;
}
