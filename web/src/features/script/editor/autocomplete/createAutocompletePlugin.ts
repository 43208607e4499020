// An autocomplete menu for one node type: its state in the editor, its list on the page and its
// keys through the keyboard popup router.
import { Plugin, PluginKey, TextSelection } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";

import { registerKeyboardPopup } from "../popups/keyboardPopupRouter";
import { applyAutocomplete, type AutocompleteSignal, type ComputeMenu } from "./autocompleteState";
import { createMenuElement, renderMenu } from "./autocompleteMenuView";
import type { AutocompleteState } from "./suggestion";

export function commitSuggestion(view: EditorView, key: PluginKey<AutocompleteState>, index: number): void {
  const menu = key.getState(view.state)?.menu;
  const suggestion = menu?.suggestions[index];
  if (!menu || !suggestion) return;
  const tr = view.state.tr.insertText(suggestion.insert, menu.from, menu.to);
  tr.setSelection(TextSelection.create(tr.doc, menu.from + suggestion.insert.length));
  view.dispatch(tr.setMeta(key, { dismiss: true } satisfies AutocompleteSignal).scrollIntoView());
}

export function createAutocompletePlugin(keyName: string, nodeType: string, compute: ComputeMenu): Plugin<AutocompleteState> {
  const key = new PluginKey<AutocompleteState>(keyName);
  return new Plugin<AutocompleteState>({
    key,
    state: {
      init: () => ({ menu: null, dismissedAt: null }),
      apply: (tr, previous, _old, state) =>
        applyAutocomplete(previous, state, nodeType, compute, tr.getMeta(key) as AutocompleteSignal | undefined),
    },
    view(view) {
      const element = createMenuElement();
      const menu = () => key.getState(view.state)?.menu ?? null;
      const signal = (value: AutocompleteSignal) => view.dispatch(view.state.tr.setMeta(key, value));
      const actions = {
        commit: (index: number) => commitSuggestion(view, key, index),
        setActive: (index: number) => signal({ setActive: index }),
      };
      const unregister = registerKeyboardPopup({
        isOpen: () => menu() !== null,
        itemCount: () => menu()?.suggestions.length ?? 0,
        activeIndex: () => menu()?.active ?? -1,
        setActiveIndex: actions.setActive,
        commit: actions.commit,
        dismiss: () => signal({ dismiss: true }),
        ownsTarget: (target) => target instanceof Node && view.dom.contains(target),
        fallThroughWhenNothingActive: true,
      });
      renderMenu(element, view, menu(), actions);
      return {
        update: () => renderMenu(element, view, menu(), actions),
        destroy: () => {
          unregister();
          element.remove();
        },
      };
    },
  });
}
