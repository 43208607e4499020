// The question asked before a card or the shot list widget deletes a shot: the row leaves the
// project's shot list, not only the board.
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { buttonStyle, primaryButtonStyle } from "./shotCardStyles";

export function ShotDeleteQuestion({
  shotNumber,
  busy,
  onKeep,
  onDelete,
}: {
  shotNumber: string | null;
  busy: boolean;
  onKeep: () => void;
  onDelete: () => void;
}) {
  return (
    <div
      {...stopCanvasEvents}
      role="alertdialog"
      aria-label="Delete shot?"
      style={{ display: "flex", flexDirection: "column", gap: 8, padding: 10, borderTop: `1px solid ${theme.divider}` }}
    >
      <span style={{ fontSize: 12.5 }}>
        Delete {shotNumber ? `shot ${shotNumber}` : "this shot"}? It is removed from the project's shot list.
      </span>
      <div style={{ display: "flex", gap: 6, justifyContent: "flex-end" }}>
        <button type="button" disabled={busy} onClick={onKeep} style={buttonStyle}>
          Keep shot
        </button>
        <button type="button" disabled={busy} onClick={onDelete} style={{ ...primaryButtonStyle, background: theme.danger }}>
          Delete
        </button>
      </div>
    </div>
  );
}
