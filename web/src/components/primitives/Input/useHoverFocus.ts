import { useState, type FocusEvent, type MouseEvent } from "react";

interface Handlers<E> {
  onFocus?: (event: FocusEvent<E>) => void;
  onBlur?: (event: FocusEvent<E>) => void;
  onMouseEnter?: (event: MouseEvent<E>) => void;
  onMouseLeave?: (event: MouseEvent<E>) => void;
}

/**
 * Tracks hover and focus of a field for its shadow; the caller's own handlers still run. Hover is
 * not tracked while the field is disabled.
 */
export function useHoverFocus<E>(handlers: Handlers<E>, disabled: boolean | undefined) {
  const [focused, setFocused] = useState(false);
  const [hovered, setHovered] = useState(false);
  const bind = {
    onFocus: (event: FocusEvent<E>) => {
      setFocused(true);
      handlers.onFocus?.(event);
    },
    onBlur: (event: FocusEvent<E>) => {
      setFocused(false);
      handlers.onBlur?.(event);
    },
    onMouseEnter: (event: MouseEvent<E>) => {
      if (!disabled) setHovered(true);
      handlers.onMouseEnter?.(event);
    },
    onMouseLeave: (event: MouseEvent<E>) => {
      setHovered(false);
      handlers.onMouseLeave?.(event);
    },
  };
  return { focused, hovered: hovered && !disabled, bind };
}
