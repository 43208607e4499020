// The scene's time of day at the bottom right of a card's storyboard, with the colour the shot
// list gives it; nothing without one.
import { timeOfDayTone } from "@/features/shotlist/model/sceneTones";

import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export function TimeOfDayBadge({ timeOfDay }: { timeOfDay: string | null }) {
  const text = timeOfDay?.trim();
  if (!text) return null;
  const tone = timeOfDayTone(text);
  return (
    <span
      data-rk-time-of-day=""
      style={{
        position: "absolute",
        right: 8,
        bottom: 8,
        height: 24,
        display: "inline-flex",
        alignItems: "center",
        gap: 6,
        padding: "0 10px",
        borderRadius: 999,
        background: "#000000A0",
        color: theme.text,
        fontSize: 11,
      }}
    >
      {tone === "neutral" ? null : <span style={{ width: 6, height: 6, borderRadius: 3, background: `var(--color-${tone}-9)` }} />}
      {text}
    </span>
  );
}
