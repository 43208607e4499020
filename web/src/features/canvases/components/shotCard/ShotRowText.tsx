// One shot as a line of a list: its number in monospace, its type as a chip and its description.
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export function ShotRowText({ shot }: { shot: { shot_number: string | null; type: string | null; description: string | null } }) {
  return (
    <>
      <span style={{ fontFamily: theme.mono, minWidth: 32 }}>{shot.shot_number || "—"}</span>
      {shot.type ? (
        <span style={{ background: theme.chipBg, borderRadius: 999, padding: "1px 6px", fontSize: 11, whiteSpace: "nowrap" }}>
          {shot.type}
        </span>
      ) : null}
      <span
        style={{
          flex: 1,
          overflow: "hidden",
          textOverflow: "ellipsis",
          whiteSpace: "nowrap",
          fontStyle: shot.description ? "normal" : "italic",
          color: shot.description ? theme.text : theme.textMute,
        }}
      >
        {shot.description || "No description"}
      </span>
    </>
  );
}
