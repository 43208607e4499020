// The status circle of a shot card: a tap advances the status.
import Check from "lucide-react/icons/check";
import Circle from "lucide-react/icons/circle";

import { SHOT_CARD_STATUS_LOOK, type ShotCardStatus } from "../../model/shotCard";
import { stopCanvasPointerEvents } from "../cardEvents";

export function StatusRing({ status, size = 20, busy, disabled, onCycle }: { status: ShotCardStatus; size?: number; busy?: boolean; disabled?: boolean; onCycle: () => void }) {
  const look = SHOT_CARD_STATUS_LOOK[status];
  return (
    <button
      type="button"
      title="Click to cycle status"
      aria-label={`Status: ${look.label}. Click to cycle status`}
      data-status={status}
      disabled={busy}
      {...stopCanvasPointerEvents}
      onClick={(event) => {
        event.stopPropagation();
        if (!disabled) onCycle();
      }}
      style={{
        width: size,
        height: size,
        borderRadius: "50%",
        border: "none",
        background: look.iconBg,
        color: look.icon,
        display: "grid",
        placeItems: "center",
        cursor: busy ? "wait" : disabled ? "default" : "pointer",
        padding: 0,
        flex: "none",
      }}
    >
      {status === "completed" ? <Check size={size * 0.6} /> : <Circle size={size * 0.5} />}
    </button>
  );
}

export function StatusPill({ status, dim }: { status: ShotCardStatus; dim?: boolean }) {
  const look = SHOT_CARD_STATUS_LOOK[status];
  return (
    <span
      data-rk-shot-status={status}
      style={{ background: look.bg, color: look.text, borderRadius: 999, padding: "2px 8px", fontSize: 11, fontWeight: 600, opacity: dim ? 0.7 : 1 }}
    >
      {look.label}
    </span>
  );
}
