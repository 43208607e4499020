// What an audio card shows in place of a picture: a note, its title and its length.
import { mediaDurationText } from "../../model/mediaSizes";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export function AudioPanel({ title, duration }: { title: string; duration: number }) {
  return (
    <div style={{ position: "absolute", inset: 0, display: "flex", alignItems: "center", gap: 12, padding: "0 18px" }}>
      <span aria-hidden style={{ fontSize: 26, color: theme.accent }}>
        ♪
      </span>
      <div style={{ minWidth: 0 }}>
        <div
          style={{ color: theme.text, fontSize: 14, fontWeight: 700, whiteSpace: "nowrap", overflow: "hidden", textOverflow: "ellipsis" }}
        >
          {title || "Audio"}
        </div>
        <div data-rk-audio-duration="" style={{ color: theme.textMute, fontSize: 11, letterSpacing: 0.6 }}>
          AUDIO · {mediaDurationText(duration)}
        </div>
      </div>
    </div>
  );
}
