import { useState, type FocusEvent, type MouseEvent } from "react";

interface FocusHandlers<E> {
  onFocus?: (event: FocusEvent<E>) => void;
  onBlur?: (event: FocusEvent<E>) => void;
}

interface HoverHandlers<E> {
  onMouseEnter?: (event: MouseEvent<E>) => void;
  onMouseLeave?: (event: MouseEvent<E>) => void;
}

/**
 * Tracks focus of a field and hover of its box for the shadow; the caller's handlers still run.
 * Hover is not tracked while the field is disabled.
 */
export function useHoverFocus<E, B = E>(focus: FocusHandlers<E>, disabled: boolean | undefined, hover: HoverHandlers<B> = {}) {
  const [focused, setFocused] = useState(false);
  const [hovered, setHovered] = useState(false);
  const focusBind = {
    onFocus: (event: FocusEvent<E>) => {
      setFocused(true);
      focus.onFocus?.(event);
    },
    onBlur: (event: FocusEvent<E>) => {
      setFocused(false);
      focus.onBlur?.(event);
    },
  };
  const hoverBind = {
    onMouseEnter: (event: MouseEvent<B>) => {
      if (!disabled) setHovered(true);
      hover.onMouseEnter?.(event);
    },
    onMouseLeave: (event: MouseEvent<B>) => {
      setHovered(false);
      hover.onMouseLeave?.(event);
    },
  };
  return { focused, hovered: hovered && !disabled, focusBind, hoverBind };
}
