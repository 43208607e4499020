import { useState, type CSSProperties, type ReactNode } from "react";

interface ActionGroupProps {
  "aria-label": string;
  className?: string;
  style?: CSSProperties;
  children: ReactNode;
}

function ActionGroupRoot({ "aria-label": ariaLabel, className, style, children }: ActionGroupProps) {
  return (
    <div
      role="group"
      aria-label={ariaLabel}
      className={className}
      style={{
        display: "inline-flex",
        alignItems: "center",
        gap: 2,
        padding: 2,
        height: 32,
        background: "var(--bg-elevated)",
        border: "1px solid var(--border-elevated)",
        borderRadius: "var(--radius-md)",
        boxShadow: "var(--shadow-elevated)",
        ...style,
      }}
    >
      {children}
    </div>
  );
}

export interface ActionGroupButtonProps {
  icon: ReactNode;
  label: string;
  onClick?: () => void;
  disabled?: boolean;
  pressed?: boolean;
}

function ActionGroupButton({ icon, label, onClick, disabled = false, pressed }: ActionGroupButtonProps) {
  const [hovered, setHovered] = useState(false);
  const [held, setHeld] = useState(false);
  const isPressed = pressed === true || held;
  const fill = disabled ? "transparent" : isPressed ? "var(--bg-active)" : hovered ? "var(--bg-hover)" : "transparent";
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      aria-pressed={pressed}
      disabled={disabled}
      onClick={onClick}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => {
        setHovered(false);
        setHeld(false);
      }}
      onMouseDown={() => setHeld(true)}
      onMouseUp={() => setHeld(false)}
      style={{
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        width: 28,
        height: 28,
        padding: 0,
        border: "none",
        borderRadius: "var(--radius-sm)",
        background: fill,
        color: disabled ? "var(--text-disabled)" : "var(--text-sec)",
        cursor: disabled ? "not-allowed" : "pointer",
        transform: isPressed && !disabled ? "scale(0.96)" : "scale(1)",
        transition: "background-color 80ms linear, color 80ms linear, transform 80ms linear",
      }}
    >
      <span aria-hidden style={{ display: "inline-flex", width: 16, height: 16, alignItems: "center", justifyContent: "center" }}>
        {icon}
      </span>
    </button>
  );
}

function ActionGroupDivider() {
  return <span aria-hidden style={{ width: 1, height: 16, margin: "0 2px", background: "var(--border-sub)" }} />;
}

/** A pill of icon buttons, with optional dividers between sub-groups. */
export const ActionGroup = Object.assign(ActionGroupRoot, { Button: ActionGroupButton, Divider: ActionGroupDivider });
