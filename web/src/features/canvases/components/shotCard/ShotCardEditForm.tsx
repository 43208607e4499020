// The edit form of a shot card: type, description, camera data and notes; Delete, Cancel, Save.
import { useState } from "react";

import { SHOT_OPTION_LISTS } from "@/features/shotlist/model/shotOptionLists";

import type { CardShot } from "../../data/shotCardRows";
import { SUGGESTED_FIELDS, type ShotSuggestions } from "../../model/shotSuggestions";
import { stopCanvasEvents } from "../cardEvents";
import { buttonStyle, fieldStyle, primaryButtonStyle } from "./shotCardStyles";
import { ShotSuggestionLists, suggestionListId } from "./ShotSuggestionLists";

export const EDIT_FIELDS = ["type", "description", "camera", "lens", "movement", "angle", "notes"] as const;
export type EditField = (typeof EDIT_FIELDS)[number];
export type EditValues = Record<EditField, string>;

export const editValuesOf = (shot: CardShot): EditValues =>
  Object.fromEntries(EDIT_FIELDS.map((field) => [field, shot[field] ?? ""])) as EditValues;

export function ShotCardEditForm({
  initial,
  listKey,
  suggestions,
  busy,
  saving,
  onSave,
  onCancel,
  onDelete,
}: {
  initial: EditValues;
  listKey: string;
  suggestions: ShotSuggestions["lists"];
  busy: boolean;
  saving: boolean;
  onSave: (values: EditValues) => void;
  onCancel: () => void;
  onDelete: () => void;
}) {
  const [values, setValues] = useState(initial);
  const set = (field: EditField) => (event: { target: { value: string } }) => setValues((old) => ({ ...old, [field]: event.target.value }));
  return (
    <div {...stopCanvasEvents} style={{ padding: "10px 14px", display: "flex", flexDirection: "column", gap: 6, overflow: "auto" }}>
      <select aria-label="Type" value={values.type} onChange={set("type")} style={fieldStyle}>
        <option value="">Type…</option>
        {SHOT_OPTION_LISTS.type.map((type) => (
          <option key={type}>{type}</option>
        ))}
      </select>
      <textarea aria-label="Description" rows={2} value={values.description} onChange={set("description")} style={fieldStyle} />
      <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 6 }}>
        {SUGGESTED_FIELDS.map((field) => (
          <input
            key={field}
            aria-label={field[0]!.toUpperCase() + field.slice(1)}
            list={suggestionListId(field, listKey)}
            value={values[field]}
            onChange={set(field)}
            style={fieldStyle}
          />
        ))}
      </div>
      <ShotSuggestionLists listKey={listKey} lists={suggestions} />
      <textarea aria-label="Notes" rows={2} value={values.notes} onChange={set("notes")} style={fieldStyle} />
      <div style={{ display: "flex", gap: 6, justifyContent: "flex-end" }}>
        <button
          type="button"
          title="Delete shot"
          disabled={busy}
          onClick={onDelete}
          style={{ ...buttonStyle, marginRight: "auto", color: "#E08A8A" }}
        >
          Delete
        </button>
        <button type="button" title="Cancel (Esc)" disabled={busy} onClick={onCancel} style={buttonStyle}>
          Cancel
        </button>
        <button type="button" disabled={busy} onClick={() => onSave(values)} style={primaryButtonStyle}>
          {saving ? "Saving…" : "Save"}
        </button>
      </div>
    </div>
  );
}
