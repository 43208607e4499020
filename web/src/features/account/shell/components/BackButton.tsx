// The frame's Back control: a pill in the top bar, a round button on a phone.
import ChevronLeft from "lucide-react/icons/chevron-left";

import { onb } from "../model/onboardingTheme";

export function BackPill({ onClick }: { onClick?: () => void }) {
  return (
    <button
      type="button"
      onClick={onClick}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 4,
        height: 34,
        padding: "0 15px 0 11px",
        borderRadius: 999,
        background: onb("field"),
        border: `1px solid ${onb("border")}`,
        color: onb("back"),
        fontSize: 13,
        fontFamily: "inherit",
        cursor: "pointer",
      }}
    >
      <ChevronLeft size={14} aria-hidden />
      Back
    </button>
  );
}

export function RoundBackButton({ onClick }: { onClick?: () => void }) {
  return (
    <button
      type="button"
      aria-label="Back"
      onClick={onClick}
      style={{
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        width: 36,
        height: 36,
        borderRadius: "50%",
        background: onb("field"),
        border: `1px solid ${onb("border")}`,
        color: onb("back"),
        cursor: "pointer",
      }}
    >
      <ChevronLeft size={16} aria-hidden />
    </button>
  );
}
