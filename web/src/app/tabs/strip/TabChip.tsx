// One tab of the strip: an icon that plays while hovered, the label beside it only while the tab
// is active, and a close button (inline on an active document, on hover otherwise).
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { HoverCloseButton } from "./HoverCloseButton";
import { chipStyle, DOC_LABEL_MAX_WIDTH, TAB_LABEL_STYLE, tabCloseStyle } from "./tabLook";

export interface TabChipProps {
  label: string;
  active: boolean;
  icon: (hovered: boolean) => ReactNode;
  onSelect: () => void;
  onClose: () => void;
  /** Documents show their close button inline while active; an active page closes from its menu. */
  inlineClose: boolean;
  activePadding: string;
  testId?: string;
  labelTestId: string;
  closeTestId: string;
}

function InlineClose({ label, onClose, testId }: { label: string; onClose: () => void; testId: string }) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      data-testid={testId}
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
        width: 20,
        height: 20,
        marginLeft: 1,
        borderRadius: "var(--radius-sm)",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        ...tabCloseStyle(hovered, focused),
      }}
    >
      <Icon name="x" size="xs" />
    </button>
  );
}

export function TabChip({
  label,
  active,
  icon,
  onSelect,
  onClose,
  inlineClose,
  activePadding,
  testId,
  labelTestId,
  closeTestId,
}: TabChipProps) {
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const closeLabel = `Close ${label}`;
  const chip = (
    <span
      style={{ position: "relative", display: "inline-flex" }}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      onFocus={() => setFocused(true)}
      onBlur={() => setFocused(false)}
    >
      <button
        type="button"
        data-testid={testId}
        aria-label={label}
        aria-current={active ? "page" : undefined}
        onClick={onSelect}
        style={{
          ...chipStyle(active, active ? activePadding : "0 8px"),
          color: active ? "var(--text-pri)" : hovered ? "var(--text-sec)" : "var(--text-ter)",
        }}
      >
        {icon(hovered)}
        {active ? (
          <span
            data-testid={labelTestId}
            style={{
              ...TAB_LABEL_STYLE,
              maxWidth: inlineClose ? DOC_LABEL_MAX_WIDTH : undefined,
              overflow: "hidden",
              textOverflow: "ellipsis",
            }}
          >
            {label}
          </span>
        ) : null}
        {active && inlineClose ? <InlineClose label={closeLabel} onClose={onClose} testId={closeTestId} /> : null}
      </button>
      {active ? null : (
        <HoverCloseButton
          label={closeLabel}
          visible={hovered || focused}
          onClose={onClose}
          testId={closeTestId}
          style={{ top: -2, right: -1 }}
        />
      )}
    </span>
  );
  return active ? (
    chip
  ) : (
    <LabeledTooltip label={label} delayDuration={150}>
      {chip}
    </LabeledTooltip>
  );
}
