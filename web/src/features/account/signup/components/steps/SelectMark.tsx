// The small round mark of a chosen card: an accent circle with a tick, or an empty ring.
import Check from "lucide-react/icons/check";

import { onb } from "../../../shell";

export function SelectMark({ chosen }: { chosen: boolean }) {
  if (!chosen) {
    return (
      <span
        aria-hidden
        style={{ width: 16, height: 16, boxSizing: "border-box", borderRadius: "50%", border: `1.5px solid ${onb("ruleRing")}` }}
      />
    );
  }
  return (
    <span
      aria-hidden
      style={{
        width: 20,
        height: 20,
        borderRadius: "50%",
        background: onb("accent"),
        color: onb("onAccent"),
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <Check size={12} strokeWidth={3} />
    </span>
  );
}
