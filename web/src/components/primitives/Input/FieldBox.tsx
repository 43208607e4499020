// The field box: the bordered frame around a field's control. Fill and border follow the field's
// state, the teal (or state) focus ring shows while focus is inside it, an inset line while it is
// hovered in the default state, and it is dimmed while disabled. Every field of the kit draws
// its box with it: input, text area, native select, both steppers, the date trigger, the search
// field and the select trigger.
import * as Slot from "radix-ui/slot";
import { useState, type CSSProperties, type FocusEvent, type HTMLAttributes, type MouseEvent } from "react";
import { fieldBorderColor, fieldFill, fieldShadow, type FieldState } from "./fieldStyles";

export interface FieldBoxLook {
  state?: FieldState;
  disabled?: boolean;
  focused: boolean;
  hovered: boolean;
  /** The inset line while hovered (default true); the plain stepper shows only the focus ring. */
  hoverLine?: boolean;
  /** Dims the whole box while disabled (default true); the number stepper dims its parts instead. */
  dimWhenDisabled?: boolean;
}

/** The box's own style: fill, border, corners, shadow, its transition and the disabled dimming. */
export function fieldBoxStyle({
  state = "default",
  disabled,
  focused,
  hovered,
  hoverLine = true,
  dimWhenDisabled = true,
}: FieldBoxLook): CSSProperties {
  return {
    background: fieldFill(disabled),
    border: `1px solid ${fieldBorderColor(state)}`,
    borderRadius: "var(--radius-md)",
    boxShadow: fieldShadow(state, focused, hoverLine && hovered && !disabled),
    transition: "box-shadow 120ms ease-out",
    ...(dimWhenDisabled ? { opacity: disabled ? 0.6 : 1 } : {}),
  };
}

export interface FieldBoxProps extends HTMLAttributes<HTMLElement>, Omit<FieldBoxLook, "focused" | "hovered"> {
  /**
   * Shown focused while set. With `trackFocus` (the default) the box is also focused while focus
   * is anywhere inside it; without, only this flag counts.
   */
  focused?: boolean;
  trackFocus?: boolean;
  /** The box is its only child (a text area, a button) instead of a div around the control. */
  asChild?: boolean;
}

/** A div (or, with `asChild`, its child) in the field look; the caller's style is applied last. */
export function FieldBox({
  state = "default",
  disabled,
  focused = false,
  trackFocus = true,
  hoverLine,
  dimWhenDisabled,
  asChild = false,
  style,
  onFocus,
  onBlur,
  onMouseEnter,
  onMouseLeave,
  ...rest
}: FieldBoxProps) {
  const [focusInside, setFocusInside] = useState(false);
  const [hovered, setHovered] = useState(false);
  const Box = asChild ? Slot.Root : "div";
  const look = { state, disabled, hoverLine, dimWhenDisabled, focused: focused || (trackFocus && focusInside), hovered };
  return (
    <Box
      {...rest}
      onFocus={(event: FocusEvent<HTMLElement>) => {
        setFocusInside(true);
        onFocus?.(event);
      }}
      onBlur={(event: FocusEvent<HTMLElement>) => {
        setFocusInside(false);
        onBlur?.(event);
      }}
      onMouseEnter={(event: MouseEvent<HTMLElement>) => {
        if (!disabled) setHovered(true);
        onMouseEnter?.(event);
      }}
      onMouseLeave={(event: MouseEvent<HTMLElement>) => {
        setHovered(false);
        onMouseLeave?.(event);
      }}
      style={{ ...fieldBoxStyle(look), ...style }}
    />
  );
}
