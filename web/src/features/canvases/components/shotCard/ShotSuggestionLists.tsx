// The browser suggestion lists of a card's camera, lens, movement and angle inputs.
import { SUGGESTED_FIELDS, type ShotSuggestions, type SuggestedField } from "../../model/shotSuggestions";

/** The id of a field's list; `listKey` is the shot's id, or "new-<project id>" for a card creating one. */
export const suggestionListId = (field: SuggestedField, listKey: string) => `rk-${field}-${listKey}`;

export function ShotSuggestionLists({ listKey, lists }: { listKey: string; lists: ShotSuggestions["lists"] }) {
  return (
    <>
      {SUGGESTED_FIELDS.map((field) => (
        <datalist key={field} id={suggestionListId(field, listKey)}>
          {lists[field].map((option) => (
            <option key={option} value={option} />
          ))}
        </datalist>
      ))}
    </>
  );
}
