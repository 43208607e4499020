// The status pill and status circle of a shot card: a tap on the circle advances the status.
import { StatusRing } from "@/components/primitives/StatusRing/StatusRing";

import { SHOT_CARD_STATUS_LOOK, type ShotCardStatus } from "../../model/shotCard";
import { stopCanvasPointerEvents } from "../cardEvents";

export function CardStatusRing({
  status,
  busy,
  disabled,
  onCycle,
}: {
  status: ShotCardStatus;
  busy?: boolean;
  disabled?: boolean;
  onCycle: () => void;
}) {
  return (
    <span
      title="Click to cycle status"
      data-rk-shot-ring={status}
      {...stopCanvasPointerEvents}
      style={{ display: "inline-flex", cursor: busy ? "wait" : undefined }}
    >
      <StatusRing
        status={status}
        size={20}
        disabled={busy}
        ariaLabel={`Status: ${SHOT_CARD_STATUS_LOOK[status].label}. Click to cycle status`}
        onClick={() => {
          if (!disabled) onCycle();
        }}
      />
    </span>
  );
}

export function StatusPill({ status, dim }: { status: ShotCardStatus; dim?: boolean }) {
  const look = SHOT_CARD_STATUS_LOOK[status];
  return (
    <span
      data-rk-shot-status={status}
      style={{
        background: look.bg,
        color: look.text,
        borderRadius: 999,
        padding: "2px 8px",
        fontSize: 11,
        fontWeight: 600,
        opacity: dim ? 0.7 : 1,
      }}
    >
      {look.label}
    </span>
  );
}
