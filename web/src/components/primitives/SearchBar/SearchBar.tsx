import { useState, type CSSProperties, type MouseEventHandler } from "react";
import { Icon } from "../../icons/Icon";

export interface SearchBarProps {
  variant?: "topbar" | "inline";
  placeholder?: string;
  showKbd?: boolean;
  onClick?: MouseEventHandler<HTMLButtonElement>;
  className?: string;
  style?: CSSProperties;
  "aria-label"?: string;
}

const VARIANT_BOX: Readonly<Record<"topbar" | "inline", CSSProperties>> = {
  topbar: { height: 32, width: 480, maxWidth: "calc(100% - 320px)" },
  inline: { height: 28, width: 240, maxWidth: "100%" },
};

/** A search pill that opens search elsewhere (the command palette); it holds no query itself. */
export function SearchBar({
  variant = "topbar",
  placeholder = "Search…",
  showKbd = true,
  onClick,
  className,
  style,
  "aria-label": ariaLabel,
}: SearchBarProps) {
  const [hovered, setHovered] = useState(false);
  return (
    <button
      type="button"
      aria-label={ariaLabel ?? placeholder}
      onClick={onClick}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      className={className}
      style={{
        display: "inline-flex",
        alignItems: "center",
        gap: 8,
        padding: "0 10px",
        ...VARIANT_BOX[variant],
        background: hovered ? "var(--bg-active)" : "var(--bg-elevated)",
        border: `1px solid ${hovered ? "var(--border)" : "var(--border-elevated)"}`,
        borderRadius: "var(--radius-md)",
        boxShadow: "var(--shadow-elevated)",
        color: "var(--text-ter)",
        font: "inherit",
        fontSize: 13,
        letterSpacing: "0.011em",
        cursor: "pointer",
        transition: "background-color 80ms linear, border-color 80ms linear",
        ...style,
      }}
    >
      <Icon name="search" size="sm" />
      <span style={{ flex: 1, minWidth: 0, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap", textAlign: "left" }}>
        {placeholder}
      </span>
      {showKbd ? (
        <kbd
          aria-hidden
          style={{
            fontSize: 10,
            fontWeight: 500,
            padding: "2px 6px",
            borderRadius: 4,
            background: "var(--bg-hover)",
            color: "var(--text-ter)",
            fontFamily: '"PP Neue Montreal Mono", ui-monospace, monospace',
          }}
        >
          ⌘K
        </kbd>
      ) : null}
    </button>
  );
}
