// The small close button that shows on a tab or collapsed group while it is hovered or focused.
// Its presses never reach the tab, so closing neither selects nor drags it.
import { useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { tabCloseStyle } from "./tabLook";

export function HoverCloseButton({
  label,
  visible,
  onClose,
  style,
  testId,
}: {
  label: string;
  visible: boolean;
  onClose: () => void;
  style?: CSSProperties;
  testId?: string;
}) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const shown = visible || focused;
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      data-testid={testId}
      data-visible={shown ? "1" : "0"}
      tabIndex={shown ? 0 : -1}
      onPointerDown={(event) => event.stopPropagation()}
      onClick={(event) => {
        event.stopPropagation();
        onClose();
      }}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      onFocus={() => setFocused(true)}
      onBlur={() => setFocused(false)}
      style={{
        position: "absolute",
        width: 16,
        height: 16,
        borderRadius: "var(--radius-sm)",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        opacity: shown ? 1 : 0,
        pointerEvents: shown ? "auto" : "none",
        ...tabCloseStyle(hovered, focused, "var(--bg-shell-chrome)", "var(--border-sub)"),
        ...style,
      }}
    >
      <Icon name="x" size="xs" />
    </button>
  );
}
