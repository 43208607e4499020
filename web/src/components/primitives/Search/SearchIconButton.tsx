import { useState } from "react";
import { Icon } from "../../icons/Icon";

/** The search field folded to a 32 px icon button. */
export function SearchIconButton({ label, disabled, onPress }: { label: string; disabled?: boolean; onPress: () => void }) {
  const [hovered, setHovered] = useState(false);
  const hot = hovered && !disabled;
  return (
    <button
      type="button"
      aria-label={label}
      disabled={disabled}
      onClick={onPress}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      style={{
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        width: 32,
        height: 32,
        padding: 0,
        border: `1px solid ${hot ? "var(--border)" : "var(--border-elevated)"}`,
        borderRadius: "var(--radius-md)",
        background: hot ? "var(--bg-hover)" : "var(--bg-elevated)",
        color: hot ? "var(--text-pri)" : "var(--text-ter)",
        cursor: disabled ? "not-allowed" : "pointer",
        opacity: disabled ? 0.6 : 1,
        transition: "background-color 80ms linear, border-color 80ms linear, color 80ms linear",
      }}
    >
      <Icon name="search" size="sm" />
    </button>
  );
}
