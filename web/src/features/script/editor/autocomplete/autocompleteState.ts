// The autocomplete menu as editor state: rebuilt by every transaction from the source, kept
// closed where the writer dismissed it until the cursor moves.
import type { Node as PMNode } from "@tiptap/pm/model";
import type { EditorState } from "@tiptap/pm/state";

import type { AutocompleteState, ComputedMenu, MenuState } from "./suggestion";

export type ComputeMenu = (state: EditorState, pos: number, block: PMNode) => ComputedMenu | null;

export type AutocompleteSignal = { dismiss: true } | { setActive: number };

function nextMenu(old: MenuState | null, computed: ComputedMenu): MenuState {
  const { suggestions, from, to } = computed;
  const preselect = computed.preselect ?? true;
  // A list that only lost or gained its highlight rule (an empty cue getting its first letter) starts afresh.
  const same =
    old &&
    old.preselect === preselect &&
    old.suggestions.length === suggestions.length &&
    old.suggestions[0]?.insert === suggestions[0]?.insert;
  const active = same ? Math.min(old.active, suggestions.length - 1) : preselect ? 0 : -1;
  return { suggestions, from, to, preselect, active };
}

export function applyAutocomplete(
  previous: AutocompleteState,
  state: EditorState,
  nodeType: string,
  compute: ComputeMenu,
  signal: AutocompleteSignal | undefined,
): AutocompleteState {
  const cursor = state.selection.from;
  if (signal && "dismiss" in signal) return { menu: null, dismissedAt: cursor };
  if (signal && "setActive" in signal) {
    return previous.menu ? { ...previous, menu: { ...previous.menu, active: signal.setActive } } : previous;
  }
  if (previous.dismissedAt === cursor) return { menu: null, dismissedAt: cursor };
  const { $from, empty } = state.selection;
  if (!empty || $from.parent.type.name !== nodeType) return { menu: null, dismissedAt: null };
  const computed = compute(state, cursor, $from.parent);
  if (!computed || computed.suggestions.length === 0) return { menu: null, dismissedAt: null };
  return { menu: nextMenu(previous.menu, computed), dismissedAt: null };
}
