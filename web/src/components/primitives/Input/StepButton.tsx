import { useState, type CSSProperties } from "react";
import { Icon } from "../../icons/Icon";

export interface StepButtonProps {
  direction: "decrement" | "increment";
  disabled: boolean;
  onStep: () => void;
  style?: CSSProperties;
}

/** The minus or plus button of a stepper; it never takes focus from the number input. */
export function StepButton({ direction, disabled, onStep, style }: StepButtonProps) {
  const [hovered, setHovered] = useState(false);
  const label = direction === "decrement" ? "Decrement" : "Increment";
  return (
    <button
      type="button"
      aria-label={label}
      tabIndex={-1}
      disabled={disabled}
      onMouseDown={(event) => event.preventDefault()}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      onClick={onStep}
      style={{
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        flexShrink: 0,
        padding: 0,
        border: "none",
        background: hovered && !disabled ? "var(--bg-hover)" : "transparent",
        color: "var(--text-sec)",
        cursor: disabled ? "not-allowed" : "pointer",
        ...style,
      }}
    >
      <Icon name={direction === "decrement" ? "minus" : "plus"} size="sm" />
    </button>
  );
}
