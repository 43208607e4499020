// Opens the shell's application menu, dropped down from the button's lower left corner.
import { useMemo, useRef, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { desktopBridge } from "@/lib/desktop/desktopBridge";

export const SHOW_APP_MENU = "show_app_menu";
export const APP_MENU_BUTTON_WIDTH = 32;
const MENU_LABEL = "Menu";

export function AppMenuButton() {
  const bridge = useMemo(desktopBridge, []);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const [hovered, setHovered] = useState(false);
  if (!bridge) return null;

  const open = () => {
    const rect = buttonRef.current?.getBoundingClientRect();
    bridge
      .invoke(SHOW_APP_MENU, { x: rect?.left ?? 0, y: rect?.bottom ?? 0 })
      .catch((error: unknown) => console.warn("[AppMenuButton] show_app_menu failed:", error));
  };

  return (
    <LabeledTooltip label={MENU_LABEL} side="bottom" delayDuration={150}>
      <Button
        ref={buttonRef}
        variant="ghost"
        size="chip"
        aria-label={MENU_LABEL}
        aria-haspopup="menu"
        onClick={open}
        onMouseEnter={() => setHovered(true)}
        onMouseLeave={() => setHovered(false)}
        style={{
          width: APP_MENU_BUTTON_WIDTH,
          height: 30,
          padding: 0,
          flexShrink: 0,
          borderRadius: "var(--radius-md)",
          background: hovered ? "var(--bg-secondary-btn)" : "transparent",
          color: hovered ? "var(--text-pri)" : "var(--text-sec)",
          border: hovered ? "1px solid var(--border-secondary-btn)" : "1px solid transparent",
        }}
      >
        <Icon name="menu" size="md" />
      </Button>
    </LabeledTooltip>
  );
}
