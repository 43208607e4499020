import { useState } from "react";
import { Icon } from "../../icons/Icon";

export function SearchClearButton({ onClear }: { onClear: () => void }) {
  const [hovered, setHovered] = useState(false);
  return (
    <button
      type="button"
      aria-label="Clear search"
      onMouseDown={(event) => event.preventDefault()}
      onClick={onClear}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      style={{
        position: "absolute",
        right: 6,
        top: "50%",
        transform: "translateY(-50%)",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        width: 20,
        height: 20,
        padding: 0,
        border: "none",
        borderRadius: 9999,
        background: hovered ? "var(--bg-active)" : "var(--bg-hover)",
        color: hovered ? "var(--text-pri)" : "var(--text-sec)",
        cursor: "pointer",
      }}
    >
      <Icon name="x" size="xs" />
    </button>
  );
}
