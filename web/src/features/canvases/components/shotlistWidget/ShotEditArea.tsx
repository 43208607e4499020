// The widget's edit area for one shot: its type and description, Save, Cancel, and a delete that
// asks first, because it removes the row from the project's shot list.
import Trash2 from "lucide-react/icons/trash-2";
import X from "lucide-react/icons/x";
import { useState } from "react";

import { stopCanvasEvents } from "../cardEvents";
import { ShotDeleteQuestion } from "../shotCard/ShotDeleteQuestion";
import { buttonStyle, fieldStyle, primaryButtonStyle } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export interface ShotEdit {
  id: string;
  shotNumber: string | null;
  type: string;
  description: string;
}

export function ShotEditArea({
  edit,
  busy,
  onChange,
  onSave,
  onCancel,
  onDelete,
}: {
  edit: ShotEdit;
  busy: boolean;
  onChange: (edit: ShotEdit) => void;
  onSave: () => void;
  onCancel: () => void;
  onDelete: () => void;
}) {
  const [confirming, setConfirming] = useState(false);
  if (confirming)
    return <ShotDeleteQuestion shotNumber={edit.shotNumber} busy={busy} onKeep={() => setConfirming(false)} onDelete={onDelete} />;
  return (
    <div
      {...stopCanvasEvents}
      style={{ display: "flex", flexDirection: "column", gap: 6, padding: 10, borderTop: `1px solid ${theme.divider}` }}
    >
      <input
        aria-label="Shot type"
        placeholder="Shot type (e.g. WIDE, CU)"
        value={edit.type}
        onChange={(event) => onChange({ ...edit, type: event.target.value })}
        style={fieldStyle}
      />
      <textarea
        aria-label="Description"
        placeholder="Description"
        rows={2}
        value={edit.description}
        onChange={(event) => onChange({ ...edit, description: event.target.value })}
        style={fieldStyle}
      />
      <div style={{ display: "flex", gap: 6 }}>
        <button
          type="button"
          title="Delete shot"
          aria-label="Delete shot"
          disabled={busy}
          onClick={() => setConfirming(true)}
          style={buttonStyle}
        >
          <Trash2 size={13} />
        </button>
        <span style={{ flex: 1 }} />
        <button type="button" title="Cancel" aria-label="Cancel" disabled={busy} onClick={onCancel} style={buttonStyle}>
          <X size={13} />
        </button>
        <button type="button" disabled={busy} onClick={onSave} style={primaryButtonStyle}>
          Save
        </button>
      </div>
    </div>
  );
}
