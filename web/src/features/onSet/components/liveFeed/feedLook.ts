// The public feed's fixed dark look, the same in every theme.
import type { TimerColor } from "../../model/liveWidgetState";

export const FEED_COLORS = {
  background: "#10100e",
  text: "#f5f4f0",
  muted: "#7a7a74",
  secondary: "#a0a09a",
  live: "#e94740",
  green: "#22c55e",
  violet: "#a78bfa",
  amber: "#fbbf24",
  card: "rgba(255, 255, 255, 0.05)",
  line: "rgba(255, 255, 255, 0.08)",
} as const;

export const timerInk = (color: TimerColor) =>
  color === "green" ? FEED_COLORS.green : color === "red" ? FEED_COLORS.live : FEED_COLORS.violet;
