// The edit form of a shot card: type, description, camera data and notes; Delete (which asks first
// when it would delete a shot of the shot list), Cancel, Save.
import { useState } from "react";

import { SHOT_OPTION_LISTS } from "@/features/shotlist/model/shotOptionLists";

import type { CardShot } from "../../data/shotCardRows";
import { SUGGESTED_FIELDS, type ShotSuggestions } from "../../model/shotSuggestions";
import { stopCanvasEvents } from "../cardEvents";
import { ShotDeleteQuestion } from "./ShotDeleteQuestion";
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
  deleteQuestion,
  onSave,
  onCancel,
  onDelete,
}: {
  initial: EditValues;
  listKey: string;
  suggestions: ShotSuggestions["lists"];
  busy: boolean;
  saving: boolean;
  /** The shot number to ask about before deleting; null deletes at once (a draft has no row). */
  deleteQuestion: { shotNumber: string | null } | null;
  onSave: (values: EditValues) => void;
  onCancel: () => void;
  onDelete: () => void;
}) {
  const [values, setValues] = useState(initial);
  const [asking, setAsking] = useState(false);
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
      {asking && deleteQuestion ? (
        <ShotDeleteQuestion shotNumber={deleteQuestion.shotNumber} busy={busy} onKeep={() => setAsking(false)} onDelete={onDelete} />
      ) : null}
      <div style={{ display: asking ? "none" : "flex", gap: 6, justifyContent: "flex-end" }}>
        <button
          type="button"
          title="Delete shot"
          disabled={busy}
          onClick={() => (deleteQuestion ? setAsking(true) : onDelete())}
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
